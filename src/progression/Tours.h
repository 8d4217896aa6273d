#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/data/Result.h"
#include "progression/TourInfo.h"

namespace hopline {

// The tours as a JSON record: {"tourInfos":[{"tourID":0,"entryFee":..,"reward":..,"mapIds":[..],"openLevel":..}]}.
// The remote "TourInfos" text has this form, and so has the built-in list (data/tours.json).
struct Tours {
    std::vector<TourInfo> tourInfos;

    // The built-in tours; the error names the file and what is wrong with it.
    static platform::Result<Tours> Load(const std::filesystem::path& path);
};

void from_json(const nlohmann::json& json, TourInfo& tour);
void to_json(nlohmann::json& json, const TourInfo& tour);
void from_json(const nlohmann::json& json, Tours& tours);
void to_json(nlohmann::json& json, const Tours& tours);

}  // namespace hopline
