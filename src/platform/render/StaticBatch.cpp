/*
 * Merges still renderers that share a material and shadow flags into one world-space mesh. Update
 * compares the given list with its record of the last merge and stops if they match; otherwise it
 * rewrites the record and merges from it. The comparison goes position by position, so the same
 * renderers in another order are merged anew.
 */
#include "platform/render/StaticBatch.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {
namespace {

// Materials are compared by pointer, so two separate materials that look alike stay in separate
// parts.
bool SameLook(const StaticBatch::Part& part, const MeshRenderer& r) {
    return part.material == r.material && part.castShadows == r.castShadows && part.receiveShadows == r.receiveShadows;
}

void Append(Mesh& into, const Mesh& mesh, const glm::mat4& model) {
    // The inverse transpose keeps normals at right angles to their surface when the scale differs
    // between axes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // Taken before the vertices are added, to shift the mesh's indices: with 24 vertices already
    // there, index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (const Vertex& v : mesh.vertices)
        into.vertices.push_back(
            {glm::vec3(model * glm::vec4(v.position, 1)), glm::normalize(normalMatrix * v.normal), v.uv});
    for (std::uint32_t i : mesh.indices) into.indices.push_back(base + i);
}

}  // namespace

// Every renderer in the list must be non-null and have a mesh, as both are read without a check.
bool StaticBatch::Update(const std::vector<const MeshRenderer*>& renderers) {
    if (Unchanged(renderers)) return false;
    _seen.clear();
    for (const MeshRenderer* r : renderers)
        _seen.push_back({r->mesh, r->mesh->version(), r->material.get(), r->castShadows, r->receiveShadows,
                         r->transform()->localToWorldMatrix()});
    Merge(renderers);
    return true;
}

bool StaticBatch::Unchanged(const std::vector<const MeshRenderer*>& renderers) const {
    if (renderers.size() != _seen.size()) return false;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        const Seen& s = _seen[i];
        if (s.mesh.lock() != r.mesh || s.meshVersion != r.mesh->version() || s.material != r.material.get() ||
            s.castShadows != r.castShadows || s.receiveShadows != r.receiveShadows ||
            s.model != r.transform()->localToWorldMatrix())
            return false;
    }
    return true;
}

void StaticBatch::Merge(const std::vector<const MeshRenderer*>& renderers) {
    _parts.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        auto part = std::find_if(_parts.begin(), _parts.end(), [&](const Part& p) { return SameLook(p, r); });
        if (part == _parts.end())
            part = _parts.insert(_parts.end(), {std::make_shared<Mesh>(), r.material, r.castShadows, r.receiveShadows});
        // The record's entry i describes renderer i, so Update has to fill it before merging.
        Append(*part->mesh, *r.mesh, _seen[i].model);
    }
    for (Part& part : _parts) part.centre = (part.mesh->boundsMin() + part.mesh->boundsMax()) / 2.0f;
}

}  // namespace hopline::platform
