/*
 * Turns anchors, pivot and size into the local position of the element's Transform, and folds
 * moves made on that Transform back into the anchored position. A layout change runs Adopt, then
 * sets the field, then runs Write; adopting first keeps a tween's move that writing would
 * otherwise undo. Sizes and anchor points are worked out from the parents on request, not stored,
 * so a child's Transform follows a resized parent only once the child is refreshed.
 */
#include "platform/ui/RectTransform.h"

#include <array>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace hopline::platform {
namespace {

// The element and every element above it, the topmost first.
std::vector<const RectTransform*> Chain(const RectTransform* element) {
    std::vector<const RectTransform*> chain;
    // The walk ends at the first parent without a RectTransform, even if there are more above it.
    for (const RectTransform* at = element; at; at = at->parentRect()) chain.insert(chain.begin(), at);
    return chain;
}

}  // namespace

glm::vec2 RectTransform::anchoredPosition() const {
    Adopt();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, _anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(_anchorMin, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Write();
}

void RectTransform::SetPivot(glm::vec2 value) {
    Adopt();
    _pivot = value;
    Write();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Adopt();
    _sizeDelta = value;
    Write();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Adopt();
    _anchoredPosition = value;
    Write();
}

// Asks the parents recursively. With a parent 1000 wide, anchors 0.25 to 0.75 and a sizeDelta of
// 20, the width is 500 + 20 = 520; without a parent rect it is sizeDelta alone.
glm::vec2 RectTransform::size() const { return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta; }

void RectTransform::SetSize(glm::vec2 value) { SetSizeDelta(value - ParentSize() * (_anchorMax - _anchorMin)); }

void RectTransform::Stretch() {
    Adopt();
    _anchorMin = glm::vec2(0);
    _anchorMax = glm::vec2(1);
    _sizeDelta = glm::vec2(0);
    _anchoredPosition = glm::vec2(0);
    Write();
}

Rect RectTransform::rect() const {
    const glm::vec2 extent = size();
    // A 100 x 100 element with pivot (0, 1) runs from (0, -100) to (100, 0).
    const glm::vec2 min = -_pivot * extent;
    return {min, min + extent};
}

Rect RectTransform::canvasRect() const {
    const Rect local = rect();
    const std::array<glm::vec2, 4> corners = {local.min, glm::vec2(local.max.x, local.min.y), local.max,
                                              glm::vec2(local.min.x, local.max.y)};
    const glm::mat4 matrix = LocalToCanvasMatrix();
    auto map = [&matrix](glm::vec2 p) { return glm::vec2(matrix * glm::vec4(p, 0, 1)); };
    // Starts from a mapped corner, since starting from zero would pull the canvas origin into the
    // bounds.
    Rect bounds{map(corners[0]), map(corners[0])};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 p = map(corner);
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

glm::mat4 RectTransform::LocalToCanvasMatrix() const {
    // The matrix is read from the Transforms, so the chain must first catch up with its anchors.
    for (const RectTransform* element : Chain(this)) element->Refresh();
    glm::mat4 matrix = transform()->localToWorldMatrix();
    // Canvas units are measured in the space the canvas itself stands in.
    if (const Canvas* root = canvas())
        if (const Transform* outside = root->transform()->parent()) matrix = outside->worldToLocalMatrix() * matrix;
    return matrix;
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 localPoint) const {
    return glm::vec2(LocalToCanvasMatrix() * glm::vec4(localPoint, 0, 1));
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    return glm::vec2(glm::inverse(LocalToCanvasMatrix()) * glm::vec4(canvasPoint, 0, 1));
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    const glm::vec3 scale = transform()->lossyScale();
    // A zero scale makes the matrix singular, and CanvasToLocal could not invert it.
    if (scale.x == 0 || scale.y == 0) return false;
    return rect().Contains(CanvasToLocal(canvasPoint));
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

void RectTransform::Refresh() const {
    Adopt();
    Write();
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : glm::vec2(0);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0);
    const Rect area = parent->rect();
    // A parent spanning -500 to 500 with anchors 0.25 and 0.75 gives -250 and 250; a pivot of 0.5
    // then picks 0 between them.
    const glm::vec2 low = area.min + _anchorMin * area.size();
    const glm::vec2 high = area.min + _anchorMax * area.size();
    return low + (high - low) * _pivot;
}

void RectTransform::Adopt() const {
    // Before the first Write there is no written position to measure a move against.
    if (!_hasWritten) return;
    const glm::vec2 now(transform()->localPosition());
    if (now != _written) {
        // Written at 10 and found at 25, the anchored position gains 15; recording 25 keeps the
        // next call from adding it again.
        _anchoredPosition += now - _written;
        _written = now;
    }
}

void RectTransform::Write() const {
    const glm::vec2 target = AnchorReference() + _anchoredPosition;
    Transform* t = transform();
    if (!_hasWritten || glm::vec2(t->localPosition()) != target)
        t->SetLocalPosition(glm::vec3(target, t->localPosition().z));
    _written = target;
    _hasWritten = true;
}

}  // namespace hopline::platform
