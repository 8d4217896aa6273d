/*
 * Checks which sounds a race starts and in what order, and that hearing them does not alter the
 * race. RunHeard opens the silent mixer, adds GameSounds to the race's scene and collects the
 * names reported by the mixer's PlayedEvent until the race is over. The tests then compare that
 * list with the RaceResult. The last test leaves races aside and checks muting and the stored
 * volumes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/RaceReport.h"
#include "app/StarterRace.h"
#include "audio/GameSounds.h"
#include "audio/SoundSettings.h"
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

using platform::Mixer;

struct HeardRace {
    RaceResult result;
    std::vector<std::string> heard;
};

// A whole race with the game's sound on the dummy driver, and every sound it started, in order.
HeardRace RunHeard(const RaceRequest& request) {
    HeardRace race;
    EXPECT_TRUE(Mixer::Open(platform::AudioOutput::Silent));
    // The subscription is made while the scene is being built, but it has to be ended after the
    // race, so its token is kept out here.
    platform::EventToken token = 0;
    race.result = test::RunStarterRace(request, test::StarterScene(), [&race, &token](platform::Scene& scene) {
        auto* sounds = scene.CreateGameObject("Sounds")->AddComponent<GameSounds>();
        sounds->soundsFile = std::string(HOPLINE_SOURCE_DIR) + "/data/sounds.json";
        token = Mixer::PlayedEvent.Subscribe([&race](std::string name) { race.heard.push_back(std::move(name)); });
    });
    // The listener goes with this race, and the audio device with its sounds, before the program's teardown.
    Mixer::PlayedEvent.Unsubscribe(token);
    Mixer::Close();
    return race;
}

std::ptrdiff_t Count(const std::vector<std::string>& heard, const std::string& name) {
    return std::count(heard.begin(), heard.end(), name);
}

// Gives the position of the first match, or the size of the list when there is none. A missing
// sound therefore counts as later than all others, so a test of order also needs to know that the
// sound occurred.
std::ptrdiff_t First(const std::vector<std::string>& heard, const std::string& name) {
    return std::find(heard.begin(), heard.end(), name) - heard.begin();
}

TEST(RaceSoundsTest, AScriptedRaceIsHeardInTheOrderItHappensAndSoundsLikeItChangesNothing) {
    RaceRequest request;
    request.mode = GameMode::battleRoyale;
    request.map = 0;
    request.racers = 4;
    request.aiLevel = 40;
    request.seed = 3;
    request.playerBot = true;
    const HeardRace race = RunHeard(request);
    const std::vector<std::string>& heard = race.heard;
    std::string all;
    for (const std::string& name : heard) all += name + " ";
    SCOPED_TRACE(all);

    // The first six names are compared as a block below, so the list must be at least that long
    // before begin() + 6 is taken.
    ASSERT_GE(heard.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 6),
              (std::vector<std::string>{"menuMusic", "raceMusic", "countdown", "countdown", "countdown", "go"}))
        << "the menu's music when the game has loaded, the race's from the course's building";
    EXPECT_GT(Count(heard, "jump"), 0);
    EXPECT_GT(Count(heard, "land"), 0);
    EXPECT_LT(First(heard, "go"), First(heard, "jump")) << "nobody jumps before the go signal";
    // The player is the first racer in the result.
    const bool won = race.result.racers[0].rank == 1;
    const std::string end = won ? "win" : "loss";
    EXPECT_EQ(Count(heard, end), 1);
    EXPECT_EQ(Count(heard, won ? "loss" : "win"), 0);
    // The menu's music has to come directly after the sound that ends the race, with nothing in
    // between.
    EXPECT_EQ(heard[First(heard, end) + 1], "menuMusic");
    // Counting starts at the second racer because the player's own exit is heard as the loss.
    const auto out = std::count_if(race.result.racers.begin() + 1, race.result.racers.end(),
                                   [](const RacerResult& r) { return r.eliminatedOnLap.has_value(); });
    EXPECT_EQ(Count(heard, "eliminated"), out) << "each computer racer out of the battle royale";
    // Four racers make three laps. A player who wins has run all three but hears 3 - 1 = 2 lap
    // sounds, since the win replaces the third. A player who is out hears one for each lap counted
    // in the result.
    EXPECT_EQ(Count(heard, "lap") + Count(heard, "finalLap"), race.result.racers[0].laps - (won ? 1 : 0))
        << "every lap the player runs on is heard; the last line is the win";

    // The second race runs after RunHeard has closed the mixer and has no GameSounds in its scene.
    EXPECT_EQ(RaceReport::TraceHash(race.result), RaceReport::TraceHash(test::RunStarterRace(request)))
        << "the race is the same heard or not";
}

TEST(RaceSoundsTest, ASoloRaceSoundsItsLapsItsFinalLapAndTheWin) {
    RaceRequest request;
    request.mode = GameMode::fixedLap;
    request.map = 1;
    request.racers = 1;
    request.seed = 4;
    request.playerBot = true;
    const HeardRace race = RunHeard(request);
    // Jumps, landings and music are filtered out, and the rest keeps its order. Over three laps
    // the first crossing of the line sounds the lap, the second announces the final lap and the
    // third is the win.
    std::vector<std::string> laps;
    std::copy_if(race.heard.begin(), race.heard.end(), std::back_inserter(laps), [](const std::string& name) {
        return name == "lap" || name == "finalLap" || name == "win" || name == "loss";
    });
    EXPECT_EQ(laps, (std::vector<std::string>{"lap", "finalLap", "win"}));
}

TEST(SoundSettingsTest, MMutesAndUnmutesAndTheVolumesAreKeptInThePlayersValuesWithinBounds) {
    platform::PlayerPrefs::OpenInMemory();
    ASSERT_TRUE(Mixer::Open(platform::AudioOutput::Silent));
    platform::Scene scene;
    scene.CreateGameObject("Sounds")->AddComponent<GameSounds>()->soundsFile =
        std::string(HOPLINE_SOURCE_DIR) + "/data/sounds.json";
    // Sound starts unmuted, so the first press of the key mutes and the second unmutes. The
    // injected key takes effect when a frame runs.
    for (const bool muted : {true, false}) {
        platform::Input::InjectKey(platform::KeyCode::M);
        scene.RunFrame(1.0f / 60);
        EXPECT_EQ(Mixer::Muted(), muted);
        // The default of -1 tells a value that was never stored from a stored 0.
        EXPECT_EQ(platform::PlayerPrefs::GetInt("SoundMuted", -1), muted ? 1 : 0);
    }
    // The setters accept numbers outside 0 to 100 and bring them to the nearest limit: 150 becomes
    // 100 and -3 becomes 0.
    SoundSettings::SetEffectsVolume(150);
    SoundSettings::SetMusicVolume(-3);
    EXPECT_EQ(SoundSettings::EffectsVolume(), 100);
    EXPECT_EQ(SoundSettings::MusicVolume(), 0);
    // This writes the stored value directly and bypasses the setter, so the limit must also hold
    // when the volume is read.
    platform::PlayerPrefs::SetInt("EffectsVolume", 900);
    EXPECT_EQ(SoundSettings::EffectsVolume(), 100) << "a stored value out of range reads as the nearest";
}

}  // namespace
}  // namespace hopline
