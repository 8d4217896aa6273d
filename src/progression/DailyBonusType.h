#pragma once

namespace hopline {

// One day's reward: type 0 is gold (value = amount), 2 a store character (value = item id); 1 counts as 2.
struct DailyBonusType {
    int type = 0;
    int value = 0;
};

}  // namespace hopline
