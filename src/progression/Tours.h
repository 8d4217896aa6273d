#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "progression/TourInfo.h"

namespace hopline {

// The tours as a JSON record: {"tourInfos":[{"tourID":0,"entryFee":..,"reward":..,"mapIds":[..],"openLevel":..}]}.
struct Tours {
    std::vector<TourInfo> tourInfos;
};

}  // namespace hopline
