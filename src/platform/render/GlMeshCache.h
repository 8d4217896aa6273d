#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace hopline::platform {

class Mesh;

// The GL copies of meshes: uploaded when first drawn and again when the mesh changes, dropped once the
// mesh itself is gone.
class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::uint32_t version = 0;
    };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    void DropUnused();

private:
    static void Release(Entry& entry);
    std::unordered_map<const Mesh*, Entry> _entries;
};

}  // namespace hopline::platform
