#pragma once
#include <string>

namespace hopline {

// One world record: its course by id, or by map number (1-based: map index + 1) in an older table, and its time in
// seconds.
struct MapWorldRecordData {
    int mapID = 0;
    float worldRecord = 0.0f;
    std::string course;
};

}  // namespace hopline
