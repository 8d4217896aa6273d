#pragma once

namespace hopline {

// One personal best: the map index (0-based) and the best time in seconds.
struct MapData {
    int mapID = 0;
    float time = 0.0f;
};

}  // namespace hopline
