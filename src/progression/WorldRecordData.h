#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "progression/MapWorldRecordData.h"

namespace hopline {

// The world-record table that ships with the game (data/world_records.json), one entry per course:
// {"worldRecordData":[{"course":"01_meadow_dash","worldRecord":41.2},...]} by course id; an entry may name its map
// number instead ("mapID": 1, 1-based), which counts only while the course ids are unknown or by place.
struct WorldRecordData {
    std::vector<MapWorldRecordData> worldRecordData;

    // The table in a data file; the error names the file and what is wrong with it.
    static platform::Result<WorldRecordData> Load(const std::filesystem::path& path);
    static platform::Result<WorldRecordData> Parse(std::string_view text);

    // The world record of a map index; 0 when the map has none.
    float GetWorldRecordDataOfMap(int mapID) const;
    // 100 - 100 / (time / worldRecord)^1.65 for a map index: 0 at the record, about 68.1 at twice the record,
    // below 0 under it. 0 when the map has no record or time is 0 or less.
    float GetPercentageOfPersonalRecord(int mapID, float time) const;

private:
    const MapWorldRecordData* Find(int mapID) const;
};

void from_json(const nlohmann::json& json, MapWorldRecordData& data);
void from_json(const nlohmann::json& json, WorldRecordData& table);

}  // namespace hopline
