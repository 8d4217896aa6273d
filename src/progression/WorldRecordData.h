#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "progression/MapWorldRecordData.h"

namespace hopline {

// The world-record table that ships with the game (data/world_records.json), one entry per course.
struct WorldRecordData {
    std::vector<MapWorldRecordData> worldRecordData;

    // The world record of a map index; 0 when the map has none.
    float GetWorldRecordDataOfMap(int mapID) const;
    // 100 - 100 / (time / worldRecord)^1.65 for a map index: 0 at the record, about 68.1 at twice the record,
    // below 0 under it. 0 when the map has no record or time is 0 or less.
    float GetPercentageOfPersonalRecord(int mapID, float time) const;
};

}  // namespace hopline
