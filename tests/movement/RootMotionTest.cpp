/*
 * Follows the scripted climb, in which the animation carries the model over an obstacle while the
 * body waits and then catches up. Meeting a marker, or calling MotionCollision directly, starts
 * the climb; the next marker ends it, after which the body is placed where the model got to and
 * control returns. While it lasts, IsPlayerAlive() is false but IsInRace() stays true. The tests
 * read the order of these steps from the log lines, and the last one checks that a reset cuts the
 * climb short without the usual ending.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "movement/RootMotionManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

// End markers sit on a layer the racers' bodies pass through without a contact: only the climb's own watch,
// which looks where the model is, finds them.
constexpr int MarkerLayer = 12;

// Collects the log lines that contain "Motion", so that a test can compare the exact sequence of
// steps. The log level and the listeners belong to the whole program, so the old level is saved
// before it is changed, and both are put back afterwards.
class RootMotionTest : public RacerFixture {
protected:
    void SetUp() override {
        RacerFixture::SetUp();
        _level = platform::Log::Level();
        platform::Log::SetLevel(platform::LogLevel::Info);
        _token = platform::Log::AddListener([this](platform::LogLevel, const std::string& line) {
            if (line.find("Motion") != std::string::npos) lines.push_back(line);
        });
        platform::Physics::IgnoreLayerCollision(platform::Layers::Racer, MarkerLayer);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be gone before the fixture is
        // destroyed; a later log line would otherwise write into a dead object.
        platform::Log::RemoveListener(_token);
        platform::Log::SetLevel(_level);
        RacerFixture::TearDown();
    }

    // Start and end markers carry the same tag. Which of the two a marker acts as depends on
    // whether a climb is already running, not on its name.
    platform::GameObject* Marker(const char* name, const glm::vec3& centre, const glm::vec3& size, int layer) {
        platform::GameObject* marker = AddBlock(name, centre, size, true, layer);
        marker->SetTag("RootMotion");
        return marker;
    }

    std::vector<std::string> lines;

private:
    platform::LogLevel _level = platform::LogLevel::Info;
    std::uint64_t _token = 0;
};

TEST_F(RootMotionTest, AScriptedClimbCarriesTheModelOverALedgeAndTheBodyCatchesUp) {
    // The ledge spans x from 4.3 to 24.3 with its top at 1.5. The start marker lies in front of
    // its edge, at x 4 to 4.6 and up to y 0.4; the end marker stands on top, at x 4.9 to 5.5 and y
    // 1.5 to 3.5.
    AddBlock("Ledge", {14.3f, 0.75f, 0}, {20, 1.5f, 4});
    // Low, so that the model rising out of it is not taken for the end.
    Marker("ClimbStart", {4.3f, 0.2f, 0}, {0.6f, 0.4f, 4}, platform::Layers::Default);
    Marker("ClimbEnd", {5.2f, 2.5f, 0}, {0.6f, 2, 4}, MarkerLayer);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return !racer->IsPlayerAlive(); }, 120));
    auto* climb = Anim()->GetComponent<RootMotionManager>();
    EXPECT_TRUE(climb->applyRootMotion);
    EXPECT_EQ(Velocity(), glm::vec3(0));
    const glm::vec3 waiting = Position();
    RunFrames(15);
    EXPECT_NEAR(Position().x, waiting.x, 0.01f) << "the body waits while the model climbs";
    // The model's origin is at its feet, half a racer's height below the body's centre. Its height
    // is therefore compared with the waiting body's feet, and must have risen by more than 0.1.
    EXPECT_GT(Anim()->transform()->position().y, waiting.y - RacerHeight() / 2 + 0.1f);
    ASSERT_TRUE(RunUntil([&] { return racer->IsPlayerAlive(); }, 180));
    EXPECT_EQ(lines, (std::vector<std::string>{"StartRootMotion", "EndMotion", "ExitRootMotion"}));
    EXPECT_FALSE(climb->applyRootMotion);
    EXPECT_GT(Position().x, waiting.x + 0.5f);
    EXPECT_NEAR(Position().y, 1.5f + RacerHeight() / 2, 0.2f) << "the body stands on the ledge";
    EXPECT_NEAR(Velocity().x, racer->moveSpeed, 0.5f);
    EXPECT_NEAR(Anim()->transform()->localPosition().x, 0, 0.05f) << "the model is back over the body";
    RunFrames(30);
    EXPECT_EQ(racer->GetState(), PlayerState::OnGround);
    EXPECT_GT(Position().x, waiting.x + 2);
}

// No markers are placed. The first call of MotionCollision starts the climb and the second ends
// it, five frames in; root motion stops at once, while control may take up to ten more frames to
// return.
TEST_F(RootMotionTest, ASecondMarkerTheBodyEntersEndsTheClimbEarly) {
    StartRace();
    RunFrames(2);
    auto* climb = Anim()->GetComponent<RootMotionManager>();
    climb->MotionCollision();
    EXPECT_TRUE(climb->applyRootMotion);
    EXPECT_FALSE(racer->IsPlayerAlive());
    RunFrames(5);
    climb->MotionCollision();
    EXPECT_FALSE(climb->applyRootMotion);
    ASSERT_TRUE(RunUntil([&] { return racer->IsPlayerAlive(); }, 10));
    // Waits well past the end, so that a watch still running would show up as extra lines in the
    // log.
    RunFrames(90);
    EXPECT_EQ(lines, (std::vector<std::string>{"StartRootMotion", "EndMotion", "ExitRootMotion"}))
        << "the watch ended with the climb";
}

// With the game's own animator, whose "Finish" leaves every state, the climb's included: a reset ten frames into a
// climb ends it where it is, and the racer neither runs on nor has its body moved to where the model got to.
TEST_F(RootMotionTest, AResetDuringAClimbEndsItAndKeepsTheRacerOutOfTheRace) {
    // Set before the climbers are made, because each of them is to get this animator.
    animator = RacerFactory::LoadAnimator(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data/animators/racer.json");
    ASSERT_TRUE(animator);
    AddBlock("Ledge", {14.3f, 0.75f, 0}, {20, 1.5f, 4});
    Marker("ClimbStart", {4.3f, 0.2f, 0}, {0.6f, 0.4f, 4}, platform::Layers::Default);
    const std::vector<std::pair<const char*, std::function<void(Controller&)>>> resets = {
        {"a lost finish", [](Controller& r) { r.FinishRace(false); }},
        {"a won finish", [](Controller& r) { r.FinishRace(true); }},
        {"an elimination", [](Controller& r) { r.Die(); }},
    };
    // Each reset gets its own climber, starting from the same spot in its own lane. Index 0 is
    // left to the fixture's racer, hence i + 1.
    for (int i = 0; i < static_cast<int>(resets.size()); ++i) {
        SCOPED_TRACE(resets[i].first);
        lines.clear();
        Controller* climber = MakeRacer("Climber", {0, RacerHeight() / 2 + 0.02f, 0}, false, i + 1);
        StartRace(climber);
        ASSERT_TRUE(RunUntil([&] { return !climber->IsPlayerAlive(); }, 120));
        EXPECT_TRUE(climber->IsInRace()) << "a racer climbing over an obstacle is still in the race";
        RunFrames(10);
        const glm::vec3 waiting = Position(climber);
        resets[i].second(*climber);
        EXPECT_FALSE(climber->IsInRace());
        RunFrames(60);
        EXPECT_FALSE(climber->IsPlayerAlive());
        EXPECT_NEAR(glm::length(Position(climber) - waiting), 0, 0.01f) << "the body stays where it waited";
        // Neither "EndMotion" nor "ExitRootMotion" may appear: these belong to the normal ending,
        // which moves the body to the model. Here the model returns to the body instead.
        EXPECT_EQ(lines, std::vector<std::string>{"StartRootMotion"});
        EXPECT_FALSE(Anim(climber)->GetComponent<RootMotionManager>()->applyRootMotion);
        EXPECT_NEAR(Anim(climber)->transform()->localPosition().x, 0, 0.01f) << "the model is back over the body";
        EXPECT_NEAR(Anim(climber)->transform()->localPosition().y, -RacerHeight() / 2, 0.01f);
        // Takes this climber out of the scene before the next one starts from the same place.
        climber->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace hopline::test
