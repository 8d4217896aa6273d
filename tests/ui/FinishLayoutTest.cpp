#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "platform/render/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "ui/FinishUi.h"
#include "ui/ProgressBarScript.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

using platform::Rect;

bool Cover(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class FinishLayoutTest : public UiGameTest {
protected:
    // A lost race past the first stage, with every racer of the game on the standings: the fullest finish
    // screen there is, with the records and the pass offer.
    void ShowTheFullestFinish() {
        Start(6, 1);
        RemoteConfigController::ShowRecordOnFinishUi = true;
        RemoteConfigController::PassLevelGoldCount = 500;
        game().activePlayerCount = static_cast<int>(game().players.size());
        game().finishedPlayers.assign(game().players.begin(), game().players.begin() + 2);
        SeasonManager::Instance().GameFinishState = GameFinishState::Failed;
        ui().ShowPanel(UiPanelType::Finish);
        finish().UpdateFinishUi(GameMode::battleRoyale, 1);
        scene.RunFrames(120);
    }

    FinishUi& finish() { return *ui().finishUi; }

    // The shown parts of the screen by name, where they stand on the canvas now.
    std::vector<std::pair<std::string, Rect>> Parts() {
        std::vector<std::pair<std::string, Rect>> parts;
        auto add = [&](const char* name, const platform::Component* part) {
            if (Shown(part)) parts.emplace_back(name, part->GetComponent<platform::RectTransform>()->canvasRect());
        };
        add("season bar", finish().progressBarScript.Get());
        add("standings", finish().leaderBoardPanel.leaderBoard.Get());
        add("pass offer", finish().passButton.Get());
        add("records", finish().recordPanel->GetComponent<platform::RectTransform>());
        add("return button", finish().returnToMainMenuButton.Get());
        add("retry button", finish().tryAgainVideoButton.Get());
        add("retry button", finish().tryAgainWithoutVideoButton.Get());
        return parts;
    }
};

// Portrait and landscape, the usual sizes and the narrowest and flattest windows the game opens: the standings,
// the season bar, the pass offer, the records and the buttons never cover one another, and the standings stay
// tall enough to read wherever the window has the room.
TEST_F(FinishLayoutTest, NoPartCoversAnotherAtAnyWindowShape) {
    ShowTheFullestFinish();
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{
             {540, 960}, {1080, 1920}, {1280, 720}, {1920, 1080}, {400, 1400}, {64, 4096}, {4096, 64}, {1600, 300}}) {
        platform::Input::SetScreenSize(width, height);
        scene.RunFrames(2);
        const std::vector<std::pair<std::string, Rect>> parts = Parts();
        ASSERT_GE(parts.size(), 5u) << width << "x" << height;
        for (std::size_t a = 0; a < parts.size(); ++a)
            for (std::size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(Cover(parts[a].second, parts[b].second))
                    << width << "x" << height << ": the " << parts[a].first << " covers the " << parts[b].first;
        // A window a few rows of pixels high has room for nothing but the promotion strip.
        if (height >= 300)
            EXPECT_GT(finish().leaderBoardPanel.leaderBoard->canvasRect().height(), 300) << width << "x" << height;
    }
}

}  // namespace
}  // namespace hopline
