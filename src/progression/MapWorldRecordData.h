#pragma once

namespace hopline {

// One world record: the map number (1-based: map index + 1) and its time in seconds.
struct MapWorldRecordData {
    int mapID = 0;
    float worldRecord = 0.0f;
};

}  // namespace hopline
