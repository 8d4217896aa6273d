#pragma once
#include <vector>

namespace hopline::platform {

// What building a mesh makes, all a NavMesh needs to answer queries: Detour's tile as it left the builder (the
// snapped links inside it) and the counts the mesh reports. A mesh made from it again answers exactly the same.
struct NavMeshData {
    std::vector<unsigned char> tile;
    int polygonCount = 0;
    int linkCount = 0;

    bool operator==(const NavMeshData&) const = default;
};

}  // namespace hopline::platform
