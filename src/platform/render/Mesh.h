#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace hopline::platform {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles in memory, with generators for the primitives the game is built from. Meshes are shared;
// the renderer uploads one the first time it draws it. Sizes are full extents centred on the origin.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1));
    // Along y: `height` tip to tip, `radius` of the hemispheres.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
    // In the x-y plane facing −z (towards the camera), uv (0,0) at the bottom-left.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(1));

    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    // A coarser copy of the same shape, drawn instead while the mesh is small on screen.
    void SetLowDetail(std::shared_ptr<Mesh> coarse);
    const std::shared_ptr<Mesh>& lowDetail() const { return _lowDetail; }
    // How far the farthest vertex stands from the origin, as of SetLowDetail.
    float radius() const { return _radius; }
    std::uint32_t version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    std::uint32_t _version = 1;
    std::shared_ptr<Mesh> _lowDetail;
    float _radius = 0;
};

}  // namespace hopline::platform
