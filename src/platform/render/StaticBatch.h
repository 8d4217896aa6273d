#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace hopline::platform {

class Material;
class Mesh;
class MeshRenderer;

// The still renderers of a scene merged into one world-space mesh per material and shadow setting, so that a
// course of many blocks is a few draw calls. The merge is kept while the same renderers stand where they stood with
// the same meshes; the materials stay shared, so a theme's colours still reach every merged block.
class StaticBatch {
public:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        bool castShadows = true;
        bool receiveShadows = true;
        glm::vec3 centre{0};
    };

    // `renderers` are this frame's drawn still renderers; answers whether the parts were merged anew.
    bool Update(const std::vector<const MeshRenderer*>& renderers);
    const std::vector<Part>& parts() const { return _parts; }

private:
    // What a merge was made from. The mesh is held weakly, so a new mesh at a dead one's address is told apart.
    struct Seen {
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t meshVersion;
        const Material* material;
        bool castShadows;
        bool receiveShadows;
        glm::mat4 model;
    };

    bool Unchanged(const std::vector<const MeshRenderer*>& renderers) const;
    void Merge(const std::vector<const MeshRenderer*>& renderers);

    std::vector<Seen> _seen;
    std::vector<Part> _parts;
};

}  // namespace hopline::platform
