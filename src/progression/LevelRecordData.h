#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "progression/MapData.h"

namespace hopline {

// The personal-best table: at most one entry per map index, in the order maps first got a time.
// Stored as {"mapData":[{"mapID":0,"time":31.5},...]}.
struct LevelRecordData {
    std::vector<MapData> mapData;

    // The time of the map, 0 when it has none.
    float GetTimeOfMap(int mapID) const;
    // Keeps the smaller of the stored and the given time; a map without a time gets a new entry.
    void SaveTimeOfMap(int mapID, float time);
};

// Every field must be there: a half-written entry makes the whole stored table unreadable rather than a made-up time.
void from_json(const nlohmann::json& json, MapData& data);
void to_json(nlohmann::json& json, const MapData& data);
void from_json(const nlohmann::json& json, LevelRecordData& records);
void to_json(nlohmann::json& json, const LevelRecordData& records);

}  // namespace hopline
