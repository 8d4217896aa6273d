#include "platform/nav/NavMeshGeometry.h"

#include <algorithm>
#include <array>

namespace hopline::platform {

int NavMeshGeometry::AddVertex(const glm::vec3& v) {
    const int index = static_cast<int>(_vertices.size() / 3);
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    return index;
}

void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Recast walks on a triangle whose normal (b - a) x (c - a) points up enough.
    const int ia = AddVertex(a);
    const int ib = AddVertex(b);
    const int ic = AddVertex(c);
    _triangles.insert(_triangles.end(), {ia, ib, ic});
}

void NavMeshGeometry::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation,
                             float minDepth) {
    const glm::vec3 half = glm::vec3(size.x, size.y, std::max(size.z, minDepth)) * 0.5f;
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        corner[i] = AddVertex(center + rotation * local);
    }
    // Six faces, each wound so that its normal points out of the box (the top one walkable).
    static constexpr int faces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom (-y)
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : faces) {
        _triangles.insert(_triangles.end(), {corner[f[0]], corner[f[1]], corner[f[2]]});
        _triangles.insert(_triangles.end(), {corner[f[0]], corner[f[2]], corner[f[3]]});
    }
}

glm::vec3 NavMeshGeometry::BoundsMin() const {
    if (_vertices.empty()) return glm::vec3(0);
    glm::vec3 m(_vertices[0], _vertices[1], _vertices[2]);
    for (std::size_t i = 0; i < _vertices.size(); i += 3)
        m = glm::min(m, glm::vec3(_vertices[i], _vertices[i + 1], _vertices[i + 2]));
    return m;
}

glm::vec3 NavMeshGeometry::BoundsMax() const {
    if (_vertices.empty()) return glm::vec3(0);
    glm::vec3 m(_vertices[0], _vertices[1], _vertices[2]);
    for (std::size_t i = 0; i < _vertices.size(); i += 3)
        m = glm::max(m, glm::vec3(_vertices[i], _vertices[i + 1], _vertices[i + 2]));
    return m;
}

}  // namespace hopline::platform
