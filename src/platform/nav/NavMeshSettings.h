#pragma once
#include <glm/glm.hpp>

namespace hopline::platform {

// How a navigation mesh is voxelised and who walks on it. Lengths in world units, the slope in degrees.
struct NavMeshSettings {
    float cellSize = 0.2f;       // the voxel's width and depth
    float cellHeight = 0.1f;     // the voxel's height
    float agentHeight = 1.8f;    // the clearance a walker needs above the ground
    float agentRadius = 0.3f;    // the walker's radius; walls and edges are kept this far away
    float agentMaxClimb = 0.5f;  // the highest step walked up without a link
    float agentMaxSlope = 50.0f;
    // Side-view courses are thin in z: every box is widened to at least this depth so Recast finds a strip
    // to walk on along x.
    float minBoxDepth = 2.0f;
    float maxEdgeLength = 12.0f;
    int maxPathPolygons = 4096;
    int maxPathCorners = 1024;

    bool operator==(const NavMeshSettings&) const = default;
};

}  // namespace hopline::platform
