#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/CourseBuilder.h"
#include "course/CourseLoader.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/Swing.h"
#include "movement/CollisionCheck.h"
#include "movement/Controller.h"
#include "platform/scene/Scene.h"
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
    return state == PlayerState::OnRope || state == PlayerState::OnPole || state == PlayerState::OnSwing;
}

// A racer leaving a rope, a pole or a swing bar in the air, and where it next touched ground or a wall.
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
    return simulation.SwingSimulation(exit.from, *NearestOfType<Swing>(scene, exit.from));
}

const char* Name(PlayerState gadget) {
    return gadget == PlayerState::OnRope ? "rope" : gadget == PlayerState::OnPole ? "pole" : "swing";
}

// A throw flies at about 8 units a second and its landing is seen in the racer's frame, up to a step after the
// body touches; a high swing throw flies long enough to drift a little more: half a unit.
constexpr float kTolerance = 0.5f;

// A computer racer runs a shipped gadget course in the running game; every throw off a rope, a pole or a swing
// bar must land where the simulation, on its own copy of the course, says a throw from that point lands.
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

INSTANTIATE_TEST_SUITE_P(ShippedGadgetCourses, GadgetPathTest,
                         ::testing::Values("04_rope_yard.json", "05_zipline_bay.json", "06_gadget_tower.json"));

}  // namespace
}  // namespace hopline::test
