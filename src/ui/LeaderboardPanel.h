#pragma once
#include <vector>

#include "platform/scene/Ref.h"

namespace hopline::platform {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace hopline::platform

namespace hopline {

class LeaderboardItem;

// The finish screen's standings: one row per racer of the race, filled from the race manager's list of the
// racers that have finished (or dropped out), the others shown as "?" while they still run.
class LeaderboardPanel {
public:
    static constexpr const char* Unknown = "?";
    // The standings box grows by this below its last row.
    static constexpr float BottomRoom = 45;

    platform::Ref<platform::RectTransform> leaderBoard;
    platform::Ref<platform::VerticalLayoutGroup> leaderBoardLayout;
    std::vector<platform::Ref<LeaderboardItem>> leaderBoardItems;

    void FixedRaceFinish();
    void BattleRoyaleFinished();
    void SetBoardCount();
    int GetActiveLeaderBoardsCount() const;

private:
    // Rows `from` .. `to` - 1 for racers still running.
    void FillUnknown(int from, int to);
};

}  // namespace hopline
