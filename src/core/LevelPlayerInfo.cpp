#include "core/LevelPlayerInfo.h"

#include "platform/data/Json.h"

namespace hopline {

// Strict: each entry must carry both integers, so a half-written list is rejected as a whole.
void from_json(const nlohmann::json& json, LevelInfo& info) {
    info.mapID = platform::JsonInt(json.at("mapID"));
    info.playerCount = platform::JsonInt(json.at("playerCount"));
}

void to_json(nlohmann::json& json, const LevelInfo& info) {
    json = nlohmann::json{{"mapID", info.mapID}, {"playerCount", info.playerCount}};
}

void from_json(const nlohmann::json& json, LevelPlayerInfo& info) {
    info.levelInfos = json.at("levelInfos").get<std::vector<LevelInfo>>();
}

void to_json(nlohmann::json& json, const LevelPlayerInfo& info) {
    json = nlohmann::json{{"levelInfos", info.levelInfos}};
}

}  // namespace hopline
