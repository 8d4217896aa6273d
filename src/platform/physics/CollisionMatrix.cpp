/*
 * Keeps a table of layer pairs in which each pair is stored twice, once in each layer's row. The
 * constructor sets every bit and then clears the exceptions through SetIgnore, which changes both
 * rows together, so Collides needs to read only one.
 */
#include "platform/physics/CollisionMatrix.h"

#include "platform/physics/LayerMask.h"

namespace hopline::platform {
namespace {

bool Valid(int layer) { return layer >= 0 && layer < Layers::Count; }

}  // namespace

CollisionMatrix::CollisionMatrix() {
    _rows.fill(~0u);
    SetIgnore(Layers::Racer, Layers::Racer, true);
    SetIgnore(Layers::Racer, Layers::ClimbEnd, true);
    // The Rope row keeps just its Racer bit; the loop also clears Rope against itself.
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (layer != Layers::Racer) SetIgnore(Layers::Rope, layer, true);
}

void CollisionMatrix::SetIgnore(int layer1, int layer2, bool ignore) {
    if (!Valid(layer1) || !Valid(layer2)) return;
    ++_revision;
    if (ignore) {
        _rows[layer1] &= ~(1u << layer2);
        _rows[layer2] &= ~(1u << layer1);
    } else {
        _rows[layer1] |= 1u << layer2;
        _rows[layer2] |= 1u << layer1;
    }
}

bool CollisionMatrix::Collides(int layer1, int layer2) const {
    // A layer outside 0..31 meets nothing, and the check keeps the shift below in range.
    if (!Valid(layer1) || !Valid(layer2)) return false;
    return (_rows[layer1] >> layer2) & 1u;
}

}  // namespace hopline::platform
