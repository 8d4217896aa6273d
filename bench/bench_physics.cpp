// The physics world of a course-sized scene: about 300 static boxes (ground tiles, ledges and walls), 40
// trigger volumes, a 20-segment rope and a field of racer capsules that run along the course under their own
// gravity. Reports the time of one fixed step (frame loop, physics step and contact call-backs) for 5 and
// 20 racers, and of 1000 ground probes, wall probes and overlap tests.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

constexpr float kStep = 0.02f;
constexpr int kTiles = 250;
constexpr float kTile = 4;

// What a racer's controller does to its body on every step: its own gravity and an eased run along x.
class Runner : public Component {
public:
    void Awake() override { body = GetComponent<Rigidbody>(); }
    void FixedUpdate() override {
        body->AddForce({0, -30, 0});
        const glm::vec3 v = body->velocity();
        body->SetVelocity({v.x + (8 - v.x) * 0.066f, v.y, 0});
    }
    Rigidbody* body = nullptr;
};

// Counts trigger call-backs, so that delivering them is part of the cost.
class VolumeProbe : public Component {
public:
    void OnTriggerEnter(Collider*) override { ++contacts; }
    void OnTriggerStay(Collider*) override { ++contacts; }
    int contacts = 0;
};

GameObject* StaticBox(Scene& scene, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                      int layer, bool trigger = false) {
    GameObject* object = scene.CreateGameObject(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

void BuildRope(Scene& scene, const glm::vec3& top, int segments) {
    Rigidbody* above = nullptr;
    for (int i = 0; i < segments; ++i) {
        GameObject* segment = scene.CreateGameObject("rope" + std::to_string(i));
        segment->transform()->SetPosition(top - glm::vec3(0, i, 0));
        segment->transform()->SetLocalScale({0.2f, 0.5f, 0.2f});
        segment->AddComponent<CapsuleCollider>()->SetIsTrigger(true);
        auto* body = segment->AddComponent<Rigidbody>();
        body->SetIsKinematic(i == 0);
        body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
        body->SetDrag(2.0f);
        auto* joint = segment->AddComponent<CharacterJoint>();
        joint->SetAnchor({0, 1, 0});
        if (above) joint->SetConnectedBody(above);
        above = body;
    }
    above->AddForce({120, 0, 0});
}

std::unique_ptr<Scene> BuildCourse(int racers) {
    Log::SetLevel(LogLevel::Warning);
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < kTiles; ++i)
        StaticBox(*scene, "tile" + std::to_string(i), {i * kTile, -0.5f, 0}, {kTile, 1, 4}, Layers::Ground);
    for (int i = 0; i < 50; ++i) {
        const float x = 10 + i * 19.0f;
        // Ledges over the track and short walls beside it, as course elements stand.
        StaticBox(*scene, "ledge" + std::to_string(i), {x, 4.5f, 0}, {3, 0.5f, 4}, Layers::Ground);
    }
    for (int i = 0; i < 40; ++i) {
        GameObject* volume = StaticBox(*scene, "volume" + std::to_string(i), {6 + i * 24.0f, 1.5f, 0}, {2, 3, 4},
                                       Layers::AITrigger, true);
        volume->AddComponent<VolumeProbe>();
    }
    BuildRope(*scene, {300, 25, 0}, 20);
    for (int i = 0; i < racers; ++i) {
        GameObject* racer = scene->CreateGameObject("racer" + std::to_string(i));
        racer->SetLayer(Layers::Racer);
        racer->transform()->SetPosition({1.0f + 0.3f * i, 1.1f, 0});
        auto* capsule = racer->AddComponent<CapsuleCollider>();
        capsule->SetFriction(0);
        auto* body = racer->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
        body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        racer->AddComponent<Runner>();
    }
    // Racers spread out and the rope swings before anything is measured.
    scene->RunFrames(100, kStep);
    return scene;
}

void PhysicsStep(benchmark::State& state) {
    auto scene = BuildCourse(static_cast<int>(state.range(0)));
    for (auto _ : state) scene->RunFrame(kStep);
    state.counters["racers"] = static_cast<double>(state.range(0));
}
BENCHMARK(PhysicsStep)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

// 1000 ground probes as the movement states cast them: straight down from racer height, h / 2 + 0.1 long.
void Raycasts1000(benchmark::State& state) {
    auto scene = BuildCourse(5);
    const int mask = LayerMask::Of(Layers::Ground);
    int hits = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) hits += Physics::Raycast({i * 0.97f, 1.0f, 0}, {0, -1, 0}, 1.1f, mask);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(Raycasts1000)->Unit(benchmark::kMicrosecond);

// 1000 wall probes: a vertical segment swept forward.
void BoxCasts1000(benchmark::State& state) {
    auto scene = BuildCourse(5);
    const int mask = LayerMask::Of(Layers::Ground);
    int hits = 0;
    RaycastHit hit;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            hits +=
                Physics::BoxCast({i * 0.97f, 4.0f, 0}, {0, 0.8f, 0}, {1, 0, 0}, hit, glm::quat(1, 0, 0, 0), 0.6f, mask);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BoxCasts1000)->Unit(benchmark::kMicrosecond);

// 1000 capsule overlaps of a racer's size, every layer but 2.
void Overlaps1000(benchmark::State& state) {
    auto scene = BuildCourse(5);
    const int mask = LayerMask::Except(Layers::IgnoreRaycast);
    std::size_t found = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            found += Physics::OverlapCapsule({i * 0.97f, 1.0f, 0}, {i * 0.97f, 2.0f, 0}, 0.5f, mask).size();
    benchmark::DoNotOptimize(found);
}
BENCHMARK(Overlaps1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hopline::platform

BENCHMARK_MAIN();
