#pragma once
#include <nlohmann/json.hpp>

#include <vector>

#include "progression/TourInfo.h"

namespace hopline {

// The tours as a JSON record: {"tourInfos":[{"tourID":0,"entryFee":..,"reward":..,"mapIds":[..],"openLevel":..}]}.
struct Tours {
    std::vector<TourInfo> tourInfos;
};

void from_json(const nlohmann::json& json, TourInfo& tour);
void to_json(nlohmann::json& json, const TourInfo& tour);
void from_json(const nlohmann::json& json, Tours& tours);
void to_json(nlohmann::json& json, const Tours& tours);

}  // namespace hopline
