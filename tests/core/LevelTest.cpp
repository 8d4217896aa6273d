/*
 * Checks what a course built by the race manager shows and when it counts as playing. Build loads
 * a course with two coin layouts and one prop, has the manager create it and returns the resulting
 * Level. The tests then switch the gold type, turn props on through the developer settings, or
 * raise the manager's start and finish events by hand and read the level's state back.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "core/RaceManagerServices.h"
#include "course/Level.h"

namespace hopline {
namespace {

using test::Course;
using test::FlatCourse;

// The text opens with a comma because FlatCourse splices it in straight after the geometry array,
// still inside the course object.
constexpr const char* kLayoutsAndProps = R"(,
    "coinPaths": {"normal": [{"coinType": "type1", "coinDisance": 1, "points": [[1, 1, 0], [5, 1, 0]]}],
                  "bonus": [{"coinType": "type2", "coinDisance": 1, "points": [[1, 2, 0], [5, 2, 0]]}]},
    "props": [{"shape": "sphere", "position": [3, 3, 5], "size": [2, 2, 2]}])";

class LevelTest : public test::RaceFixture {
protected:
    // The returned pointer stands for the current level only until the next CreateLevel, so the
    // tests that build a second course go back to game->currentLevel afterwards.
    Level* Build() {
        game->levels = {Course(FlatCourse("Layouts", kLayoutsAndProps))};
        Begin(1);
        game->activePlayerCount = 1;
        game->CreateLevel(0, false);
        return game->currentLevel.Get();
    }
};

// Answers false or zero to everything except useProps, so a change in the level can come only from
// the props switch.
class PropsSwitch : public RaceManagerServices::DeveloperSettings {
public:
    bool useCustomMap() const override { return false; }
    bool useMarketingMaps() const override { return false; }
    int marketingMapID() const override { return 0; }
    int marketingLevelCount() const override { return 0; }
    bool isOnePlayer() const override { return false; }
    int aiValue() const override { return 0; }
    bool useCustomTheme() const override { return false; }
    bool useProps() const override { return true; }
};

TEST_F(LevelTest, TheGoldTypeShowsOneCoinLayoutOrNone) {
    Level* level = Build();
    auto shown = [&] {
        return std::make_pair(level->normalGoldPath->activeSelf(), level->bonusGoldPath->activeSelf());
    };
    level->SetGoldType(LevelGoldType::Bonus);
    EXPECT_EQ(shown(), std::make_pair(false, true));
    level->SetGoldType(LevelGoldType::Normal);
    EXPECT_EQ(shown(), std::make_pair(true, false));
    level->SetGoldType(static_cast<LevelGoldType>(7));
    EXPECT_EQ(shown(), std::make_pair(true, false)) << "an unknown type changes nothing";
    level->SetGoldType(LevelGoldType::None);
    EXPECT_EQ(shown(), std::make_pair(false, false));
}

TEST_F(LevelTest, PropsShowOnlyWhenTheDeveloperPanelAsks) {
    EXPECT_FALSE(Build()->props->activeSelf());
    PropsSwitch developer;
    // The service pointer refers to a local object, so it has to be cleared before the test
    // returns. The check in between is an EXPECT, which carries on after a failure and still
    // reaches the reset.
    RaceManagerServices::developer = &developer;
    game->CreateLevel(0, false);
    EXPECT_TRUE(game->currentLevel->props->activeSelf());
    RaceManagerServices::developer = nullptr;
}

TEST_F(LevelTest, TheCoursePlaysFromTheStartSignalToTheEndOfTheRace) {
    Level* level = Build();
    scene->RunFrame(Frame);
    EXPECT_EQ(level->players, game->GetActivePlayers());
    EXPECT_FALSE(level->isGamePlaying);
    GameManager::GameStartedEvent.Invoke(level);
    EXPECT_TRUE(level->isGamePlaying);
    GameManager::GameFinishedEvent.Invoke(GameMode::fixedLap, 1);
    EXPECT_FALSE(level->isGamePlaying);

    // The next course's copy replaces this one, which hears no more of the race events.
    game->CreateLevel(0, false);
    scene->RunFrame(Frame);
    GameManager::GameStartedEvent.Invoke(game->currentLevel.Get());
    EXPECT_TRUE(game->currentLevel->isGamePlaying);
    EXPECT_EQ(scene->FindObjectsOfType<Level>(true).size(), 1u);
}

}  // namespace
}  // namespace hopline
