/*
 * Keeps the parts of a figure on one shared material, whether the material or the part arrives
 * first.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/MeshRenderer.h"

namespace hopline::platform {

void SkinnedMeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    for (auto& part : _parts)
        if (MeshRenderer* renderer = part.Get()) renderer->material = _material;
}

void SkinnedMeshRenderer::AddPart(MeshRenderer* part) {
    if (!part) return;
    _parts.emplace_back(part);
    // Before a material is set, the part keeps its own.
    if (_material) part->material = _material;
}

}  // namespace hopline::platform
