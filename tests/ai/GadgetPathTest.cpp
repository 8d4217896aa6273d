#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/AirBootsPlatform.h"
#include "course/CourseBuilder.h"
#include "course/CourseLoader.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/SlidePlatform.h"
#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "course/Trampoline.h"
#include "movement/CollisionCheck.h"
#include "movement/Controller.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

// The racer's state and body position in each physics step, before the world moves.
class StateTrace : public platform::Component {
public:
    struct Sample {
        glm::vec3 position;
        PlayerState state;
    };
    std::vector<Sample> samples;
    void FixedUpdate() override {
        samples.push_back({transform()->position(), GetComponent<Controller>()->playerState});
    }
};

bool ThrowsOff(PlayerState state) {
    return state == PlayerState::OnRope || state == PlayerState::OnPole || state == PlayerState::OnSwing ||
           state == PlayerState::OnAirBoots;
}

// A racer leaving a rope, a pole, a swing bar or a pair of air boots in the air, and where it next touched ground or a
// wall.
struct Exit {
    PlayerState gadget;
    glm::vec3 from{0};
    std::optional<glm::vec3> landing;
};

std::vector<Exit> ExitsIn(const std::vector<StateTrace::Sample>& samples) {
    std::vector<Exit> exits;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (!ThrowsOff(samples[i - 1].state) || samples[i].state != PlayerState::OnAir) continue;
        Exit exit{samples[i - 1].state, samples[i].position, std::nullopt};
        for (std::size_t j = i + 1; j < samples.size() && !exit.landing; ++j)
            if (samples[j].state != PlayerState::OnAir) exit.landing = samples[j].position;
        exits.push_back(exit);
    }
    return exits;
}

template <class T>
const T* NearestOfType(const platform::Scene& scene, const glm::vec3& at) {
    const T* nearest = nullptr;
    float best = 1e9f;
    for (const T* gadget : scene.FindObjectsOfType<T>()) {
        const float distance = glm::distance(gadget->transform()->position(), at);
        if (distance < best) {
            best = distance;
            nearest = gadget;
        }
    }
    return nearest;
}

// The run of the gadget the racer left, from the point where it left it.
std::vector<glm::vec3> Predict(PhysicsSimulationScene& copy, const Exit& exit) {
    PhysicsSimulation& simulation = copy.simulation();
    const platform::Scene& scene = copy.scene();
    if (exit.gadget == PlayerState::OnRope)
        return simulation.RopeSimulation(exit.from, *NearestOfType<Rope>(scene, exit.from));
    if (exit.gadget == PlayerState::OnPole)
        return simulation.PoleSimulation(exit.from, *NearestOfType<PolePlatform>(scene, exit.from));
    if (exit.gadget == PlayerState::OnSwing)
        return simulation.SwingSimulation(exit.from, *NearestOfType<Swing>(scene, exit.from));
    return simulation.AirBootsSimulation(exit.from, *NearestOfType<AirBootsPlatform>(scene, exit.from));
}

const char* Name(PlayerState gadget) {
    switch (gadget) {
        case PlayerState::OnRope:
            return "rope";
        case PlayerState::OnPole:
            return "pole";
        case PlayerState::OnSwing:
            return "swing";
        default:
            return "air boots";
    }
}

// The game sees a landing in the racer's frame, up to three physics steps after the body touches as frames and
// steps fall; a throw flies at about 8 units a second, 0.16 a step.
constexpr float kTolerance = 0.5f;

// A computer racer runs a shipped gadget course in the running game; every throw off a rope, a swing bar or a pair
// of air boots must land where the simulation, on its own copy of the course, says a throw from that point lands.
class GadgetPathTest : public RacerFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(GadgetPathTest, EveryThrowOffAGadgetLandsWhereTheSimulationSays) {
    ground->SetActive(false);
    racer->gameObject()->SetActive(false);
    auto loaded = CourseLoader::Load(std::string(HOPLINE_SOURCE_DIR) + "/data/courses/" + GetParam());
    ASSERT_TRUE(loaded) << loaded.Error();
    const CourseLoader::CoursePtr course = *loaded;
    CourseBuilder::Instantiate(*course, *scene);
    Controller* runner = MakeRacer("Runner", course->startPosition, true);
    runner->SetAIHardness(100);
    auto* trace = runner->gameObject()->AddComponent<StateTrace>();
    StartRace(runner);
    runner->moveDirection = course->startDirection;
    RunUntil([&] { return glm::distance(Position(runner), course->finish.box.position) < 3; }, 60 * 90);
    const std::vector<Exit> exits = ExitsIn(trace->samples);
    ASSERT_FALSE(exits.empty()) << "the racer reached x = " << Position(runner).x;

    scene.reset();
    PhysicsSimulationScene copy(*course);
    for (const Exit& exit : exits) {
        ASSERT_TRUE(exit.landing) << Name(exit.gadget) << " left at x = " << exit.from.x;
        const std::vector<glm::vec3> path = Predict(copy, exit);
        ASSERT_FALSE(path.empty());
        const glm::vec3 predicted = copy.simulation().testPlayer->transform()->position();
        EXPECT_NEAR(predicted.x, exit.landing->x, kTolerance) << Name(exit.gadget) << " left at x = " << exit.from.x;
        EXPECT_NEAR(predicted.y, exit.landing->y, 0.3f) << Name(exit.gadget) << " left at x = " << exit.from.x;
        copy.simulation().ResetPlayer();
    }
}

// Computer racers slide down poles and run on; a player jumps off. The player falls from the high ground of Rope
// Yard into its pole, taps while sliding down it, and must land where the pole's throw from there lands.
class PoleJumpTest : public RacerFixture {};

TEST_F(PoleJumpTest, AJumpOffAPoleLandsWhereTheSimulationSays) {
    ground->SetActive(false);
    auto loaded = CourseLoader::Load(std::string(HOPLINE_SOURCE_DIR) + "/data/courses/04_rope_yard.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    const CourseLoader::CoursePtr course = *loaded;
    CourseBuilder::Instantiate(*course, *scene);
    racer->transform()->SetPosition({18, 4 + RacerHeight() / 2 + 0.02f, 0});
    auto* trace = racer->gameObject()->AddComponent<StateTrace>();
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->playerState == PlayerState::OnPole; }, 300)) << "grips the pole";
    RunFrames(10);
    Tap();
    ASSERT_TRUE(
        RunUntil([&] { return !ExitsIn(trace->samples).empty() && ExitsIn(trace->samples).back().landing; }, 300));
    const Exit exit = ExitsIn(trace->samples).back();
    ASSERT_EQ(exit.gadget, PlayerState::OnPole);

    scene.reset();
    PhysicsSimulationScene copy(*course);
    ASSERT_FALSE(Predict(copy, exit).empty());
    const glm::vec3 predicted = copy.simulation().testPlayer->transform()->position();
    EXPECT_NEAR(predicted.x, exit.landing->x, kTolerance) << "left the pole at y = " << exit.from.y;
    EXPECT_NEAR(predicted.y, exit.landing->y, 0.3f);
}

CourseLoader::CoursePtr Shipped(const char* file) {
    auto loaded = CourseLoader::Load(std::string(HOPLINE_SOURCE_DIR) + "/data/courses/" + file);
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? *loaded : nullptr;
}

// Preferences in memory for the racers of the copies.
class GadgetPathOperationsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }
    void TearDown() override { platform::PlayerPrefs::Use(nullptr); }
};

// Each gadget's own path operation on the private copy: the path starts where the gadget says the racer leaves
// it, is kept on the gadget, and the test racer stands where it stood before; ResetPath empties the path again.
TEST_F(GadgetPathOperationsTest, EachGadgetKeepsItsPredictedPathAndTheTestRacerGoesBack) {
    const CourseLoader::CoursePtr course = Shipped("05_zipline_bay.json");
    ASSERT_TRUE(course);
    PhysicsSimulationScene copy(*course);
    const platform::Scene& scene = copy.scene();
    const glm::vec3 before = copy.simulation().testPlayer->transform()->position();
    const float half = copy.simulation().testPlayer->GetHalfPlayerHeight();
    struct Case {
        const char* gadget;
        std::function<void()> calculate;
        // Where the path must start.
        std::function<glm::vec3()> from;
        std::vector<glm::vec3>* path;
        std::function<void()> reset;
    };
    Rope* rope = scene.FindObjectOfType<Rope>();
    auto* pole = scene.FindObjectOfType<PolePlatform>();
    auto* swing = scene.FindObjectOfType<SwingRotate>();
    auto* trampoline = scene.FindObjectOfType<Trampoline>();
    ASSERT_TRUE(rope && pole && swing && trampoline);
    const Case cases[] = {
        {"rope", [&] { rope->CalculateJumpPath(); }, [&] { return rope->GetJumpPosition(); }, &rope->jumpPath,
         [&] { rope->ResetPath(); }},
        {"pole", [&] { pole->CalculateJumpPath(); }, [&] { return pole->GetJumpPosition(); }, &pole->jumpPath,
         [&] { pole->ResetPath(); }},
        {"swing", [&] { swing->CalculateJumpPath(); }, [&] { return swing->GetJumpPosition(); }, &swing->jumpPath,
         [&] { swing->ResetPath(); }},
    };
    for (const Case& c : cases) {
        c.calculate();
        ASSERT_GT(c.path->size(), 10u) << c.gadget;
        EXPECT_LT(glm::distance(c.path->front(), c.from()), 0.01f) << c.gadget;
        EXPECT_LT(glm::distance(copy.simulation().testPlayer->transform()->position(), before), 0.01f) << c.gadget;
        c.reset();
        EXPECT_TRUE(c.path->empty()) << c.gadget;
    }
    // Halfway down the rope's chain (one unit under its anchor to its end), halfway up the pole from its foot, and
    // just behind and under the bar.
    EXPECT_LT(glm::distance(rope->GetJumpPosition(), glm::vec3(110.3f, (7.0f + 0.9f) / 2, 0)), 0.01f);
    EXPECT_LT(glm::distance(pole->GetJumpPosition(), glm::vec3(96.3f, 3.5f, 0)), 0.01f);
    const glm::vec3 bar = swing->SwingPart()->transform()->position();
    EXPECT_LT(glm::distance(swing->GetJumpPosition(), bar + glm::vec3(-0.3f, -0.5f, 0)), 0.01f);

    trampoline->CalculatePaths();
    ASSERT_EQ(trampoline->paths.size(), 3u);
    const float top = 3.3f + 0.3f + half;
    for (const auto& [path, x] : {std::pair{trampoline->paths[0], 125.8f}, std::pair{trampoline->paths[1], 125.0f},
                                  std::pair{trampoline->paths[2], 126.6f}}) {
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(path.front().x, x, 0.01f);
        EXPECT_NEAR(path.front().y, top, 0.01f);
        EXPECT_GT(path.back().x, x) << "thrown on along +x";
    }
    trampoline->ResetPath();
    EXPECT_TRUE(trampoline->paths.empty());
}

// A slide with entry points runs the racer down from its entry until it runs at its own speed again; one without
// says so and keeps its path, as does a gadget asked for its path with no simulation in the scene.
TEST_F(GadgetPathOperationsTest, ASlidePathNeedsAnEntryAndEveryPathNeedsTheSimulation) {
    const CourseLoader::CoursePtr sky = Shipped("03_sky_works.json");
    ASSERT_TRUE(sky);
    {
        PhysicsSimulationScene copy(*sky);
        std::vector<SlidePlatform*> slides = copy.scene().FindObjectsOfType<SlidePlatform>();
        ASSERT_EQ(slides.size(), 2u);
        if (!slides[0]->distanceStartTransform) std::swap(slides[0], slides[1]);
        slides[0]->CalculateJumpPath();
        ASSERT_TRUE(slides[0]->simulationEnabled);
        ASSERT_GT(slides[0]->jumpPath.size(), 10u);
        EXPECT_GT(slides[0]->jumpPath.back().x, 68.902f + 10.405f / 2) << "off the slide's lower end";
        // The run ends on the ground with the slide's speed factor gone, before the step limit.
        CollisionCheck& racer = *copy.simulation().testPlayer;
        copy.simulation().SliderSimulation(slides[0]->GetEnterPosition(), *slides[0]);
        EXPECT_EQ(racer.GetPlayerState(), PlayerState::OnGround);
        EXPECT_EQ(racer.PlayerSpeedMultiplier(), 1);
        EXPECT_LT(copy.simulation().movePoints.size(), static_cast<std::size_t>(PhysicsSimulation::MaxSteps));
        copy.simulation().ResetPlayer();
        LogCapture log;
        slides[1]->CalculateJumpPath();
        EXPECT_TRUE(slides[1]->jumpPath.empty());
        EXPECT_EQ(log.Count({"has no entry point", "its path is kept"}), 1);
    }
    const CourseLoader::CoursePtr bay = Shipped("05_zipline_bay.json");
    ASSERT_TRUE(bay);
    platform::Scene race;
    CourseBuilder::Instantiate(*bay, race);
    race.RunFrames(1);
    Rope* rope = race.FindObjectOfType<Rope>();
    ASSERT_TRUE(rope);
    rope->jumpPath = {{1, 2, 0}};
    LogCapture log;
    rope->CalculateJumpPath();
    EXPECT_EQ(rope->jumpPath.size(), 1u);
    EXPECT_EQ(log.Count({"rope: no movement simulation in the scene; its path is kept"}), 1);
}

INSTANTIATE_TEST_SUITE_P(ShippedGadgetCourses, GadgetPathTest,
                         ::testing::Values("04_rope_yard.json", "05_zipline_bay.json", "06_gadget_tower.json"));

}  // namespace
}  // namespace hopline::test
