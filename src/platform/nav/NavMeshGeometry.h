#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace hopline::platform {

// A hop the walker makes off the walked surface: across a gap, up a wall, along a gadget.
struct NavMeshLink {
    glm::vec3 start{0};
    glm::vec3 end{0};
    float radius = 0.5f;  // how far from the walked surface an end may lie and still be joined to it
    bool bidirectional = false;

    bool operator==(const NavMeshLink&) const = default;
};

// The solid surfaces a navigation mesh is made from, as triangles in world space, and its links.
class NavMeshGeometry {
public:
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // A box around `center` with the full `size`, turned by `rotation`; its z depth is widened to at least
    // `minDepth` so that a side-view platform becomes a strip Recast can walk on.
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                float minDepth = 0.0f);
    void AddLink(const NavMeshLink& link) { _links.push_back(link); }

    const std::vector<float>& vertices() const { return _vertices; }  // x, y, z per vertex
    const std::vector<int>& triangles() const { return _triangles; }  // three vertex indices per triangle
    const std::vector<NavMeshLink>& links() const { return _links; }
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }
    bool Empty() const { return _triangles.empty(); }
    // The bounds of every vertex; both zero when empty.
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    bool operator==(const NavMeshGeometry&) const = default;

private:
    int AddVertex(const glm::vec3& v);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<NavMeshLink> _links;
};

}  // namespace hopline::platform
