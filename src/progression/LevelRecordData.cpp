/*
 * Looks up and updates best times by map index and converts the table to and from JSON. Both
 * accessors search linearly through FindMap, and saving through SaveTimeOfMap is what keeps each
 * index to a single entry.
 */
#include "progression/LevelRecordData.h"

#include <algorithm>

#include "platform/data/Json.h"

namespace hopline {
namespace {

// A template so that the const getter gets a const iterator and the saving method one it can write
// through.
template <class Records>
auto FindMap(Records& records, int mapID) {
    return std::find_if(records.begin(), records.end(), [mapID](const MapData& data) { return data.mapID == mapID; });
}

}  // namespace

float LevelRecordData::GetTimeOfMap(int mapID) const {
    auto found = FindMap(mapData, mapID);
    // MapRecordManager::EndTimer reads this 0 as "no best yet", so any won time is then saved.
    return found == mapData.end() ? 0.0f : found->time;
}

void LevelRecordData::SaveTimeOfMap(int mapID, float time) {
    auto found = FindMap(mapData, mapID);
    if (found == mapData.end())
        mapData.push_back(MapData{mapID, time});
    else if (time < found->time)
        found->time = time;
}

void from_json(const nlohmann::json& json, MapData& data) {
    data.mapID = platform::JsonInt(json.at("mapID"));
    data.time = platform::JsonFloat(json.at("time"));
}

void to_json(nlohmann::json& json, const MapData& data) { json = {{"mapID", data.mapID}, {"time", data.time}}; }

void from_json(const nlohmann::json& json, LevelRecordData& records) {
    records.mapData = json.at("mapData").get<std::vector<MapData>>();
}

void to_json(nlohmann::json& json, const LevelRecordData& records) { json = {{"mapData", records.mapData}}; }

}  // namespace hopline
