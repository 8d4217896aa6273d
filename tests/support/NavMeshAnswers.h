#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace hopline::test {

// Everything a mesh answers about the given points, its floats as their bits: the nearest point and polygon of
// each, and the path from each to every target. Two meshes with equal answers cannot be told apart by these queries.
inline std::vector<std::uint64_t> NavMeshAnswers(const platform::NavMesh& mesh, const std::vector<glm::vec3>& points,
                                                 const std::vector<glm::vec3>& targets, const glm::vec3& halfExtents) {
    std::vector<std::uint64_t> out{static_cast<std::uint64_t>(mesh.PolygonCount()),
                                   static_cast<std::uint64_t>(mesh.ConnectedLinkCount())};
    auto put = [&out](const glm::vec3& v) {
        for (int i = 0; i < 3; ++i) out.push_back(std::bit_cast<std::uint32_t>(v[i]));
    };
    for (const glm::vec3& p : points) {
        const auto nearest = mesh.Nearest(p, halfExtents);
        out.push_back(nearest ? nearest->polygon : ~std::uint64_t{0});
        if (nearest) put(nearest->position);
    }
    for (const glm::vec3& from : points)
        for (const glm::vec3& to : targets) {
            const platform::NavPath path = mesh.FindPath(from, to, halfExtents);
            out.push_back(static_cast<std::uint64_t>(path.status));
            out.push_back(path.corners.size());
            for (const glm::vec3& corner : path.corners) put(corner);
        }
    return out;
}

}  // namespace hopline::test
