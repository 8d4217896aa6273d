#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/CourseBuilder.h"
#include "course/CourseLoader.h"
#include "course/Level.h"
#include "course/Trampoline.h"
#include "movement/CollisionCheck.h"
#include "support/LogCapture.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

// Flat ground from x = -20 to 200 with its top at y = 0, a trampoline at x = 40 and a ramp rising from x = 66.5.
constexpr const char* kCourse = R"({"name": "Jumps", "start": {"position": [0, 0.92, 0], "direction": [1, 0, 0]},
    "finish": {"position": [190, 4, 0], "size": [1, 8, 9], "finishDirection": [1, 0, 0]},
    "geometry": [{"position": [90, -0.5, 0], "size": [220, 1, 9], "look": "ground"}],
    "elements": [{"type": "Trampoline", "position": [40, 0.3, 0], "size": [1.6, 0.6, 9], "jumpPower": 18,
                  "jumpDirection": [0, 1, 0]},
                 {"type": "Ramp", "position": [70, 0.912, 0], "size": [7.368, 0.5, 9], "rotation": [0, 0, 18.189]}]})";

CourseLoader::CoursePtr JumpCourse() {
    auto course = CourseLoader::Parse(kCourse, "jumps.json");
    EXPECT_TRUE(course) << (course ? "" : course.Error());
    return course ? *course : nullptr;
}

// What the real racer's body did in each physics step, read before the world moves.
class StepTrace : public platform::Component {
public:
    struct Sample {
        glm::vec3 position;
        glm::vec3 velocity;
        PlayerState state;
    };
    std::vector<Sample> samples;
    void FixedUpdate() override {
        samples.push_back({transform()->position(), GetComponent<platform::Rigidbody>()->velocity(),
                           GetComponent<Controller>()->playerState});
    }
};

// The steps of a flight: each one after which the body rose sharply (a jump or a throw), and the landing.
struct Flight {
    std::vector<std::size_t> rises;
    glm::vec3 landing{0};
};

// A jump or throw acts in the racer's own step, before the world moves: it starts from the position recorded just
// before the rise.
std::optional<Flight> FlightIn(const std::vector<StepTrace::Sample>& samples, std::size_t from) {
    Flight flight;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < samples.size(); ++i)
        if (samples[i].velocity.y - samples[i - 1].velocity.y > 5) flight.rises.push_back(i);
    if (flight.rises.empty()) return std::nullopt;
    for (std::size_t i = flight.rises.back() + 6; i < samples.size(); ++i) {
        if (samples[i].state != PlayerState::OnGround) continue;
        flight.landing = samples[i].position;
        return flight;
    }
    return std::nullopt;
}

// The real racer runs the course in the running game; the simulation predicts the same flights on its own copy.
class PhysicsSimulationTest : public RacerFixture {
public:
    void SetUp() override {
        RacerFixture::SetUp();
        ground->SetActive(false);
        course = JumpCourse();
        ASSERT_TRUE(course);
        CourseBuilder::Instantiate(*course, *scene);
        trace = racer->gameObject()->AddComponent<StepTrace>();
        StartRace();
    }

    // Runs the real racer until x passes `x`, then taps.
    void TapAt(float x) {
        ASSERT_TRUE(RunUntil([&] { return Position().x >= x; }, 2000));
        tapped = trace->samples.size();
        Tap();
    }

    // The simulation's copy of the course, with the test racer standing at `position`.
    PhysicsSimulation& SimulationAt(const glm::vec3& position) {
        scene.reset();
        copy = std::make_unique<PhysicsSimulationScene>(*course);
        PhysicsSimulation& simulation = copy->simulation();
        simulation.testPlayer->SetPlayerPosition(position);
        simulation.testPlayer->transform()->SetPosition(position);
        simulation.SnapGround();
        simulation.updatePlayerPosition = true;
        return simulation;
    }

    glm::vec3 Landing(const PhysicsSimulation& simulation) const {
        return simulation.testPlayer->transform()->position();
    }

    CourseLoader::CoursePtr course;
    StepTrace* trace = nullptr;
    // The step from which the flight after the last tap is looked for.
    std::size_t tapped = 0;
    std::unique_ptr<PhysicsSimulationScene> copy;
};

// One step of running is 0.13 units; the predictions must land within two of them.
constexpr float kTolerance = 0.26f;

TEST_F(PhysicsSimulationTest, APlainJumpLandsWhereTheRacerLands) {
    TapAt(10);
    ASSERT_TRUE(RunUntil([&] { return FlightIn(trace->samples, tapped).has_value(); }, 600));
    const Flight real = *FlightIn(trace->samples, tapped);

    const glm::vec3 launch = trace->samples[real.rises.front() - 1].position;
    PhysicsSimulation& simulation = SimulationAt(launch);
    simulation.JumpSimulation();
    const glm::vec3 predicted = Landing(simulation);
    EXPECT_NEAR(predicted.x, real.landing.x, kTolerance) << "jump from x " << launch.x;
    EXPECT_NEAR(predicted.y, real.landing.y, 0.05f);
    EXPECT_TRUE(simulation.doubleJumpEnable);
    EXPECT_GT(simulation.movePoints.size(), 20u) << "one point per step of the flight";
}

TEST_F(PhysicsSimulationTest, ADoubleJumpLandsWhereTheRacerLands) {
    TapAt(10);
    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 5; }, 30));
    // The second tap comes at the top of the rise.
    ASSERT_TRUE(RunUntil([&] { return Velocity().y <= 0; }, 120));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 5; }, 30));
    ASSERT_TRUE(RunUntil([&] { return FlightIn(trace->samples, tapped).has_value(); }, 600));
    const Flight real = *FlightIn(trace->samples, tapped);
    ASSERT_EQ(real.rises.size(), 2u);
    const glm::vec3 first = trace->samples[real.rises[0] - 1].position;
    const glm::vec3 second = trace->samples[real.rises[1] - 1].position;

    PhysicsSimulation& simulation = SimulationAt(first);
    simulation.JumpSimulation();
    // The author's range: the share of the plain path's length before the point where the racer jumped again.
    float before = 0, all = 0;
    for (std::size_t i = 1; i < simulation.movePoints.size(); ++i) {
        const float segment = glm::distance(simulation.movePoints[i - 1], simulation.movePoints[i]);
        all += segment;
        if (simulation.movePoints[i].x <= second.x) before += segment;
    }
    simulation.doubleJumpRange = before / all;
    EXPECT_NEAR(simulation.GetDoubleJumpPosition().y, second.y, 0.1f) << "the same point of the path";
    simulation.DoubleJump();
    EXPECT_NEAR(Landing(simulation).x, real.landing.x, kTolerance) << "second jump from x " << second.x;
    EXPECT_FALSE(simulation.doubleJumpEnable);
}

TEST_F(PhysicsSimulationTest, ATrampolineThrowLandsWhereTheRacerLands) {
    ASSERT_TRUE(RunUntil([&] { return FlightIn(trace->samples, tapped).has_value(); }, 1200));
    const Flight real = *FlightIn(trace->samples, tapped);
    const glm::vec3 launch = trace->samples[real.rises.front() - 1].position;
    ASSERT_NEAR(launch.x, 40, 1.5f) << "thrown by the trampoline";

    PhysicsSimulation& simulation = SimulationAt(launch);
    const Trampoline* trampoline = copy->scene().FindObjectOfType<Trampoline>();
    ASSERT_NE(trampoline, nullptr);
    const std::vector<glm::vec3> path =
        simulation.TrampolineSimulation(launch - glm::vec3(0, RacerHeight() / 2, 0), *trampoline);
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(Landing(simulation).x, real.landing.x, kTolerance) << "thrown from x " << launch.x;
}

// A double jump at range 0 starts at the jump path's first point and keeps only that point of it; a path too short
// to cut is kept with a warning.
TEST_F(PhysicsSimulationTest, TheDoubleJumpCutsThePathWhereItStarts) {
    PhysicsSimulation& simulation = SimulationAt({10, 1, 0});
    simulation.movePoints = {{0, 1, 0}, {1, 2, 0}, {2, 2.5f, 0}, {3, 2.6f, 0}};
    simulation.doubleJumpRange = 0;
    const glm::vec3 from = simulation.GetDoubleJumpPosition();
    EXPECT_EQ(from, glm::vec3(0, 1, 0));
    simulation.UpdateMovePoints(from);
    EXPECT_EQ(simulation.movePoints, std::vector<glm::vec3>{glm::vec3(0, 1, 0)});
    LogCapture log;
    simulation.UpdateMovePoints(from);
    EXPECT_EQ(simulation.movePoints.size(), 1u);
    EXPECT_EQ(log.Count({"Double Jump Failed"}), 1);
}

// A racer running up a ramp rises with it, so the game has it in the air there: the prediction must know.
TEST_F(PhysicsSimulationTest, ARampJumpLandsWhereTheRacerLands) {
    TapAt(70);
    ASSERT_TRUE(RunUntil([&] { return FlightIn(trace->samples, tapped).has_value(); }, 600));
    const Flight real = *FlightIn(trace->samples, tapped);
    const glm::vec3 launch = trace->samples[real.rises.front() - 1].position;
    ASSERT_GT(launch.y, RacerHeight() / 2 + 0.5f) << "jumped from the slope";

    PhysicsSimulation& simulation = SimulationAt(launch);
    simulation.JumpSimulation();
    EXPECT_NEAR(Landing(simulation).x, real.landing.x, kTolerance) << "jump from x " << launch.x;
    EXPECT_NEAR(Landing(simulation).y, real.landing.y, 0.05f);
}

}  // namespace
}  // namespace hopline::test
