/*
 * One racer is driven round each starter course by CarefulPlayer, which probes the course with
 * raycasts and says when to tap; the test passes the tap on as a press on the screen. The fixture
 * builds the race scene and a RaceStarter for the course given as the test's parameter, and the
 * tests step the scene until a condition holds or a limit is reached. Player values, random stream
 * and screen size live outside the scene, so SetUp sets them before building it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/RaceScene.h"
#include "app/RaceStarter.h"
#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "movement/Controller.h"
#include "movement/RootMotionManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using platform::Physics;

// Taps the way a careful player does, from what lies just ahead: over gaps and walls, a second jump when no ground
// waits below, hops between two facing walls, and no tap while running into a climb.
class CarefulPlayer {
public:
    // Keeps a reference to the racer, which belongs to the scene and must outlive this object.
    explicit CarefulPlayer(Controller& racer) : _racer(racer) {}

    // Looks at the scene without changing it and remembers nothing between calls, so spacing out
    // the taps is left to the caller.
    bool WantsTap() const {
        if (!_racer.IsPlayerAlive() || ClimbAhead()) return false;
        const glm::vec3 p = _racer.transform()->position();
        // The sign of d turns the probes to the running side. For a racer at x = 10 running left,
        // d is -1 and the first ground ray falls from x = 8.8.
        const float d = Ahead();
        switch (_racer.GetState()) {
            case PlayerState::OnGround:
                // The jump comes when no ground lies within 2.5 below a point 1.2 ahead, or when a
                // wall is within 1.4. Walls are looked for both 0.6 below and 0.6 above the
                // racer's position, so a low step is met as well as a higher edge.
                return !Ground(p + glm::vec3(d * 1.2f, 0, 0), 2.5f) || Wall(p + glm::vec3(0, -0.6f, 0), d, 1.4f) ||
                       Wall(p + glm::vec3(0, 0.6f, 0), d, 1.4f);
            case PlayerState::OnAir:
                // The second jump waits until the rise is nearly over, because used on the way up
                // it would add little and be gone when the fall begins.
                return _racer.GetRigidbody()->velocity().y < 1 && !_racer.IsDoubleJumped() &&
                       (!Ground(p + glm::vec3(d * 1.5f, 0, 0), 3.5f) || Wall(p + glm::vec3(0, -0.6f, 0), d, 1.6f));
            case PlayerState::ClimbingUp:
            case PlayerState::ClimbingDown:
                // The probe points against the running direction: on a wall a tap is wanted when
                // another wall stands within 4.5 behind the racer.
                return Wall(p, -d, 4.5f);
            default:
                return false;
        }
    }

private:
    float Ahead() const { return _racer.GetMoveDirection().x >= 0 ? 1.0f : -1.0f; }
    static bool Ground(const glm::vec3& from, float depth) {
        return Physics::Raycast(from, {0, -1, 0}, depth, platform::LayerMask::Of(platform::Layers::Ground));
    }
    static bool Wall(const glm::vec3& from, float direction, float reach) {
        return Physics::Raycast(from, {direction, 0, 0}, reach, platform::LayerMask::Of(platform::Layers::Ground));
    }
    // Looks from near the feet, 0.85 below the racer's position, for a marker tagged RootMotion up
    // to 3 ahead. Markers are on the Default layer, so the Ground mask of the other probes would
    // miss them.
    bool ClimbAhead() const {
        platform::RaycastHit hit;
        const glm::vec3 feet = _racer.transform()->position() - glm::vec3(0, 0.85f, 0);
        return Physics::Raycast(feet, {Ahead(), 0, 0}, hit, 3.0f, platform::LayerMask::Of(platform::Layers::Default)) &&
               hit.collider && hit.collider->gameObject()->CompareTag("RootMotion");
    }

    Controller& _racer;
};

class StarterCourseTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        platform::Random::InitState(3);
        platform::Input::SetScreenSize(540, 960);
        scene = std::make_unique<platform::Scene>();
        RaceSceneSettings settings;
        settings.dataFolder = std::filesystem::path(HOPLINE_SOURCE_DIR) / "data";
        settings.racerCount = 1;
        settings.drawnFigures = false;
        race = BuildRaceScene(*scene, settings);
        auto* starter = scene->CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
        starter->mapIndex = GetParam();
        starter->mode = GameMode::fixedLap;
        starter->racerCount = 1;
    }
    void TearDown() override {
        // The scene goes before the player values are taken away, so that nothing in it is left
        // running without them.
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    std::unique_ptr<platform::Scene> scene;
    RaceScene race;
};

TEST_P(StarterCourseTest, ACarefulPlayerRunsTwoLaps) {
    Controller& racer = *race.racers.front();
    int climbs = 0;
    bool climbing = false;
    CarefulPlayer player(racer);
    float lastTap = -1;
    // The condition also does the playing: on each call it may tap, counts climbs and then asks
    // whether two laps are done. The limit makes a racer that gets stuck fail with its position
    // instead of running on.
    const bool done = scene->RunUntil(
        [&] {
            const float now = platform::Time::time();
            // At least 0.15 s lies between taps, or one gap would cause a press on each frame it
            // is seen. Starting lastTap at -1 leaves the first tap free.
            if (now - lastTap > 0.15f && player.WantsTap()) {
                platform::Input::InjectPress({270, 480});
                lastTap = now;
            }
            // The model is chosen at the end of the racer's first frame.
            const platform::Animator* model = racer.GetCurrentAnim();
            const bool nowClimbing = model && model->GetComponent<RootMotionManager>()->applyRootMotion;
            // A climb lasts many frames, so only its beginning is counted. The total is compared
            // with half the course's markers, taken twice for two laps: with four markers, 2 * 2 =
            // 4 climbs.
            if (nowClimbing && !climbing) ++climbs;
            climbing = nowClimbing;
            return racer.GetLapCount() >= 2;
        },
        60 * 90);
    ASSERT_TRUE(done) << "stopped at " << racer.transform()->position().x << ", " << racer.transform()->position().y;
    // A lap takes about half a minute: long enough to hold every element, short enough for three laps.
    EXPECT_LT(platform::Time::time(), 3.5f + 2 * 40.0f);
    // With the 3.5 s countdown, the two laps have to end between 33.5 s and 83.5 s of game time.
    EXPECT_GT(platform::Time::time(), 3.5f + 2 * 15.0f);
    // Each climb-over plays once a lap: the body landing in the end marker does not climb again.
    EXPECT_EQ(climbs, 2 * static_cast<int>(race.game->levels[GetParam()]->rootMotion.size() / 2));
}

// The parameter is the course index, and it applies to each TEST_P of this fixture, including the
// one that follows.
INSTANTIATE_TEST_SUITE_P(EveryStarterCourse, StarterCourseTest, ::testing::Values(0, 1, 2));

TEST_P(StarterCourseTest, TheNextRaceStartsAPauseAfterThePlayersRaceEnds) {
    int starts = 0;
    // The event is static and the handler refers to a local count, so the token is kept to
    // unsubscribe before that count goes.
    const platform::EventToken token = GameManager::GameStartedEvent.Subscribe([&starts](Level*) { ++starts; });
    ASSERT_TRUE(scene->RunUntil([&] { return starts == 1; }, 60 * 10));
    // The end of the race is announced by hand, so the test need not wait for a racer to complete
    // it.
    GameManager::GameFinishedEvent.Invoke(GameMode::fixedLap, 1);
    const float finished = platform::Time::time();
    ASSERT_TRUE(scene->RunUntil([&] { return starts == 2; }, 60 * 20));
    // The pause, then the new course's countdown.
    EXPECT_GE(platform::Time::time() - finished, RaceStarter::NextRaceSeconds);
    GameManager::GameStartedEvent.Unsubscribe(token);
}

}  // namespace
}  // namespace hopline
