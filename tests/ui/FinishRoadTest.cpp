#include <gtest/gtest.h>

#include <functional>

#include "ai/PlayerBot.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/QuitRequest.h"
#include "platform/ui/RectTransform.h"
#include "progression/MapRecordManager.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "ui/FinishUi.h"
#include "ui/LeaderboardItem.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/ProgressBarScript.h"
#include "ui/UiManagerNew.h"
#include "ui/UiPress.h"

namespace hopline {
namespace {

constexpr int kRaceFrames = 60 * 300;

// A rewarded video that is always loaded and always pays out; interstitials close at once.
struct ReadyAdverts : FinishServices::Adverts {
    void showRewarded(std::function<void()> rewardAction) override {
        ++videos;
        if (rewardAction) rewardAction();
    }
    void showInterstitial(std::function<void()> closeCallback) override {
        if (closeCallback) closeCallback();
    }
    bool interstitialAvailable() const override { return false; }
    bool isRewardedReady() const override { return true; }
    int videos = 0;
};

// The developer switches with only "the player races alone" on: a race the player bot always wins.
struct RaceAlone : RaceManagerServices::DeveloperSettings {
    bool useCustomMap() const override { return false; }
    bool useMarketingMaps() const override { return false; }
    int marketingMapID() const override { return 0; }
    int marketingLevelCount() const override { return 0; }
    bool isOnePlayer() const override { return true; }
    int aiValue() const override { return -1; }
    bool useCustomTheme() const override { return false; }
    bool useProps() const override { return false; }
};

bool Shown(const platform::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

// The whole game without a window, through races that end on the finish screen, driven by presses at the
// buttons' own places.
class FinishRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        platform::Input::Reset();
        platform::Input::SetScreenSize(540, 960);
        platform::Random::InitState(3);
        platform::QuitRequest::Clear();
    }

    // The game from a stored season and stage, through loading to the main menu.
    void Start(int season, int stage) {
        SeasonManager::SetCurrentSeason(season);
        SeasonManager::SetCurrentStage(stage);
        Options options;
        options.headless = true;
        BuildGameScene(scene, options);
        ASSERT_TRUE(RunUntil([&] { return scene.FindObjectsOfType<LoadingPanel>().empty(); }, 600));
    }
    void TearDown() override {
        FinishServices::adverts = nullptr;
        RaceManagerServices::developer = nullptr;
    }

    UiManagerNew& ui() { return *UiManagerNew::Instance; }
    FinishUi& finish() { return *ui().finishUi; }
    GameManager& game() { return *GameManager::Instance; }

    bool RunUntil(const std::function<bool()>& done, int budget) {
        for (int frame = 0; frame < budget; ++frame) {
            if (done()) return true;
            scene.RunFrame(1.0f / 60.0f);
        }
        return done();
    }

    void Press(const platform::Component* control) {
        ASSERT_TRUE(UiPress::Press(control));
        scene.RunFrames(2);
    }

    // The player's racer wins alone with the bot at the wheel, or stands still among the others and drops out.
    void PlayerPlays(bool wins) {
        if (!wins) return;
        RaceManagerServices::developer = &alone;
        game().players.front()->gameObject()->AddComponent<PlayerBot>();
    }

    // From the main menu through one race to the finish screen, its buttons shown once the bar has filled.
    void RaceToFinish() {
        Press(ui().mainMenuUi->playButton.Get());
        ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::Finish; }, kRaceFrames));
        ASSERT_TRUE(RunUntil([&] { return Shown(finish().triangle.Get()); }, 240));
    }

    int MenuBarParts() { return static_cast<int>(ui().mainMenuUi->progressBarScript->_activeBars.size()); }
    int FinishBarParts() { return static_cast<int>(finish().progressBarScript->_activeBars.size()); }

    RaceAlone alone;
    platform::Scene scene;
};

// Season 6 has two stages, so a won race completes a stage and not the season.
constexpr int kTwoStageSeason = 6;

TEST_F(FinishRoadTest, AWonRaceFillsAStageAndNextStartsTheNextSearch) {
    Start(kTwoStageSeason, 0);
    PlayerPlays(true);
    LevelRecordData records;
    for (int map = 0; map < static_cast<int>(game().levels.size()); ++map) records.SaveTimeOfMap(map, 99.5f);
    MapRecordManager::Instance().SetMyRecords(records);
    RemoteConfigController::ShowRecordOnFinishUi = true;
    const int stageBefore = SeasonManager::CurrentStage();
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    EXPECT_EQ(SeasonManager::CurrentStage(), stageBefore + 1);
    EXPECT_TRUE(Shown(finish().nextMatchButton.Get()));
    EXPECT_FALSE(Shown(finish().tryAgainWithoutVideoButton.Get()));
    EXPECT_FALSE(Shown(finish().passButton.Get()));
    // Both bars show the stored stage count; the player's row is first, with the crown.
    EXPECT_EQ(FinishBarParts(), SeasonManager::CurrentStage());
    EXPECT_EQ(MenuBarParts(), SeasonManager::CurrentStage());
    LeaderboardItem& first = *finish().leaderBoardPanel.leaderBoardItems.front();
    EXPECT_EQ(first.playerNameText->text(), game().players.front()->GetPlayerName());
    EXPECT_TRUE(Shown(first.crownImage.Get()));
    // The records block writes the stored best of this course.
    const float best = MapRecordManager::Instance().MyRecords().GetTimeOfMap(game().currentMapIndex);
    ASSERT_GT(best, 0);
    EXPECT_EQ(finish().personalRecordSec->text(), platform::NumberFormat::Pattern(best, "00.00"));
    EXPECT_NE(finish().percentageText->text(), "-");
    EXPECT_EQ(finish().goldText->text(), std::to_string(game().GoldCount()));

    Press(finish().nextMatchButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::Search);
}

TEST_F(FinishRoadTest, AWonRaceLeadsBackToTheMenuWithTheBarOnePartFuller) {
    Start(kTwoStageSeason, 0);
    PlayerPlays(true);
    const int partsBefore = MenuBarParts();
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    Press(finish().returnToMainMenuButton.Get());
    ASSERT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
    EXPECT_EQ(MenuBarParts(), partsBefore + 1);
    EXPECT_EQ(MenuBarParts(), SeasonManager::CurrentStage());
}

TEST_F(FinishRoadTest, ALostRaceOffersTryAgainAndTryAgainSearchesAnew) {
    Start(1, 0);
    PlayerPlays(false);
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::Failed);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
    EXPECT_TRUE(Shown(finish().tryAgainWithoutVideoButton.Get()));
    EXPECT_FALSE(Shown(finish().nextMatchButton.Get()));
    // The player dropped out first: his row is the last one.
    const int rows = finish().leaderBoardPanel.GetActiveLeaderBoardsCount();
    EXPECT_EQ(rows, game().activePlayerCount);
    LeaderboardItem& last = *finish().leaderBoardPanel.leaderBoardItems[static_cast<std::size_t>(rows - 1)];
    EXPECT_EQ(last.rankText->text(), std::to_string(rows) + ".");
    EXPECT_EQ(last.playerNameText->text(), game().players.front()->GetPlayerName());

    Press(finish().tryAgainWithoutVideoButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::Search);
}

// The remote price of a stage is 500 gold by default.
TEST_F(FinishRoadTest, ALostRacePastTheFirstStageOffersTheVideoAndPassingTheSeasonWithGold) {
    ReadyAdverts adverts;
    FinishServices::adverts = &adverts;
    Start(kTwoStageSeason, 1);
    PlayerPlays(false);
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::Failed);
    const int stages = SeasonManager::Instance().StageCountInCurrentSeason();
    const int price = 500 * (stages - SeasonManager::CurrentStage());
    EXPECT_TRUE(Shown(finish().tryAgainVideoButton.Get()));
    ASSERT_TRUE(Shown(finish().passButton.Get()));
    EXPECT_EQ(finish().passButtonGoldCount->text(), std::to_string(price));

    // Too little gold: the press does nothing.
    game().SetGoldCount(price - 1);
    Press(finish().passButton.Get());
    EXPECT_EQ(game().GoldCount(), price - 1);
    EXPECT_TRUE(finish().passButton->interactable);

    game().SetGoldCount(price + 20);
    const int seasonBefore = SeasonManager::CurrentSeason();
    Press(finish().passButton.Get());
    EXPECT_EQ(game().GoldCount(), 20);
    EXPECT_EQ(finish().goldText->text(), "20");
    ASSERT_TRUE(RunUntil([&] { return Shown(finish().seasonCompletedButton.Get()); }, 240));
    EXPECT_EQ(FinishBarParts(), stages);
    EXPECT_EQ(finish().ReturnAction(), UserActionOnFinish::CompleteSeason);
    Press(finish().seasonCompletedButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
    EXPECT_EQ(SeasonManager::CurrentSeason(), seasonBefore + 1);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
}

}  // namespace
}  // namespace hopline
