#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace hopline {

// How many racers a battle-royale race has on one map; mapID is the 1-based map number.
struct LevelInfo {
    int mapID = 0;
    int playerCount = 0;

    LevelInfo() = default;
    LevelInfo(int mapID, int playerCount) : mapID(mapID), playerCount(playerCount) {}
};

// The per-map racer counts as the remote "LevelInfo" text carries them: {"levelInfos": [{"mapID":3,...}]}.
struct LevelPlayerInfo {
    std::vector<LevelInfo> levelInfos;
};

void from_json(const nlohmann::json& json, LevelInfo& info);
void to_json(nlohmann::json& json, const LevelInfo& info);
void from_json(const nlohmann::json& json, LevelPlayerInfo& info);
void to_json(nlohmann::json& json, const LevelPlayerInfo& info);

}  // namespace hopline
