/*
 * Sizes the standings to the race and fills their rows from the game manager's list of finished
 * racers. Both finish methods call SetBoardCount first, as it decides which rows show, and hand
 * the rows left without a name to FillUnknown. A fixed race is filled from the top down, a battle
 * royale from the bottom up.
 */
#include "ui/LeaderboardPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/LeaderboardItem.h"

namespace hopline {
namespace {

// Without a game manager the count is 0, which hides every row.
int RacerCount() {
    GameManager* game = GameManager::Instance;
    return game ? game->activePlayerCount : 0;
}

std::vector<Controller*> Finished() {
    GameManager* game = GameManager::Instance;
    return game ? game->GetFinishedPlayers() : std::vector<Controller*>{};
}

}  // namespace

// A race with more racers than rows shows the rows there are.
void LeaderboardPanel::SetBoardCount() {
    const int count = RacerCount();
    float rows = 0;
    for (std::size_t i = 0; i < leaderBoardItems.size(); ++i) {
        LeaderboardItem* item = leaderBoardItems[i].Get();
        if (!item) continue;
        const bool shown = static_cast<int>(i) < count;
        item->gameObject()->SetActive(shown);
        if (shown) rows += item->GetComponent<platform::RectTransform>()->size().y;
    }
    platform::RectTransform* box = leaderBoard.Get();
    platform::VerticalLayoutGroup* layout = leaderBoardLayout.Get();
    // The rows are already switched on or off by now, so only the resizing is skipped.
    if (!box || !layout) return;
    const int shown = GetActiveLeaderBoardsCount();
    // Four rows of 60 with a spacing of 10 and a top padding of 20 give 20 + 45 + 3 * 10 + 240 =
    // 335. The max keeps an empty board from counting -1 gaps.
    box->SetHeight(static_cast<float>(layout->padding.top) + BottomRoom +
                   layout->spacing * static_cast<float>(std::max(shown - 1, 0)) + rows);
}

int LeaderboardPanel::GetActiveLeaderBoardsCount() const {
    return static_cast<int>(std::count_if(leaderBoardItems.begin(), leaderBoardItems.end(),
                                          [](const auto& item) { return item && item->gameObject()->activeSelf(); }));
}

void LeaderboardPanel::FixedRaceFinish() {
    SetBoardCount();
    const std::vector<Controller*> finished = Finished();
    const int shown = GetActiveLeaderBoardsCount();
    // The smaller count keeps the loop inside both the rows and the list. Rows are then addressed
    // by index, so the shown ones must come first, with no empty entry among them.
    const int named = std::min(shown, static_cast<int>(finished.size()));
    for (int i = 0; i < named; ++i) {
        const Controller* racer = finished[static_cast<std::size_t>(i)];
        leaderBoardItems[static_cast<std::size_t>(i)]->SetItem(i + 1, racer->GetPlayerName(), !racer->isAIPlayer);
    }
    FillUnknown(named, shown);
}

// The racers leave a battle royale from the bottom of the standings up.
void LeaderboardPanel::BattleRoyaleFinished() {
    SetBoardCount();
    const std::vector<Controller*> finished = Finished();
    const int shown = GetActiveLeaderBoardsCount();
    const int named = std::min(shown, static_cast<int>(finished.size()));
    for (int i = 0; i < named; ++i) {
        const Controller* racer = finished[static_cast<std::size_t>(i)];
        // With 8 rows and 3 racers out, the first out gets row 7 as rank 8, the second row 6 as
        // rank 7, the third row 5 as rank 6; rows 0 to 4 are left unknown.
        leaderBoardItems[static_cast<std::size_t>(shown - 1 - i)]->SetItem(shown - i, racer->GetPlayerName(),
                                                                           !racer->isAIPlayer);
    }
    FillUnknown(0, shown - named);
}

void LeaderboardPanel::FillUnknown(int from, int to) {
    for (int j = from; j < to; ++j) leaderBoardItems[static_cast<std::size_t>(j)]->SetItem(j + 1, Unknown, false);
}

}  // namespace hopline
