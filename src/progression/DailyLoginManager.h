#pragma once
#include <vector>

#include "platform/scene/StaticState.h"
#include "platform/services/DateTime.h"
#include "progression/DailyBonusType.h"

namespace hopline {

// The daily login bonus: a five-day cycle of rewards, one due every 24 hours.
class DailyLoginManager {
public:
    DailyLoginManager();
    static DailyLoginManager& Instance();

    // Bonuses collected so far; the day within the cycle is this modulo 5.
    static int CurrentBonusDay();
    static void SetCurrentBonusDay(int value);
    // From when the 24 hours to the next bonus are counted; the minimum date when not set or unreadable.
    static platform::DateTime LastDailyBonusDay();
    static void SetLastDailyBonusDay(const platform::DateTime& value);

    // Whether a bonus is due now; a yes also starts the next 24 hours.
    bool CheckDailyBonus();
    // Seconds until the next bonus is due; 43200 when it is due already.
    double GetRemainingSecond() const;
    // The five rewards of the cycle the run started in.
    void InitializeList();

    std::vector<int> goldValues = {150, 250, 350, 500, 750};
    std::vector<int> characterIDs = {1017, 1018};
    std::vector<DailyBonusType> dailyBonuses;

private:
    static inline platform::LazyInstance<DailyLoginManager> _instance;
};

}  // namespace hopline
