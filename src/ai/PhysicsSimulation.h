#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "course/GadgetPathSimulation.h"
#include "movement/PlayerState.h"
#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"

namespace hopline {

class AirBootsPlatform;
class CollisionCheck;

// Predicts the path a racer flies along after a jump or a throw by stepping the real racer physics by hand on an
// invisible test racer. It is a course-authoring aid: no part of a race runs it or reads its paths.
class PhysicsSimulation : public platform::Component, public GadgetPathSimulation {
public:
    enum class Direction { right = 0, left = 1 };
    // 24 s of simulated time at the usual fixed step: a run that reaches neither ground nor wall ends there.
    static constexpr int MaxSteps = 1200;

    static PhysicsSimulation* Instance();

    Direction startDirection = Direction::right;
    CollisionCheck* testPlayer = nullptr;
    bool updatePlayerPosition = false;
    glm::vec3 startPosition{0};
    PlayerState startState = PlayerState::OnGround;
    bool doubleJumpEnable = false;
    float doubleJumpRange = 0.5f;
    std::vector<glm::vec3> movePoints;

    void JumpSimulation();
    void JumpAndClimbSimulation();
    void DoubleJump();
    void ClimbWall();
    void SnapGround();
    void ResetPlayer() override;
    std::vector<glm::vec3> TrampolineSimulation(const glm::vec3& groundPosition, const Trampoline& trampoline) override;
    std::vector<glm::vec3> SliderSimulation(const glm::vec3& groundPosition, const SlidePlatform& slider) override;
    std::vector<glm::vec3> RopeSimulation(const glm::vec3& jumpPosition, const Rope& rope) override;
    std::vector<glm::vec3> PoleSimulation(const glm::vec3& jumpPosition, const PolePlatform& pole) override;
    std::vector<glm::vec3> SwingSimulation(const glm::vec3& jumpPosition, const Swing& swing) override;
    // The jump off a hovering pair of air boots, thrown by the pad's exit impulse.
    std::vector<glm::vec3> AirBootsSimulation(const glm::vec3& jumpPosition, const AirBootsPlatform& pad);

    void Awake() override { GadgetPathSimulation::instance = this; }
    void OnDestroy() override;

    void UpdatePlayerDirection();
    void UpdatePlayerDirection(const glm::vec3& moveDirection);
    glm::vec3 GetDoubleJumpPosition() const;
    void UpdateMovePoints(const glm::vec3& doubleJumpPosition);

private:
    // Called after each step with the run's simulated time; true ends the run.
    using StopWhen = std::function<bool(float time)>;

    void RunSteps(const StopWhen& stop);
    void RecordStart();
    void LaunchJump();
    void EndOwnRun();
    void PlaceTestPlayer(const glm::vec3& position, PlayerState state);
    // Starts a gadget run: the racer at `position` in `state`, running the way `moveDirection` points.
    void StartGadgetRun(const glm::vec3& position, PlayerState state, const glm::vec3& moveDirection);
    // A throw off a rope or a pole: its exit impulse, without forward drive when the gadget asks so.
    std::vector<glm::vec3> ThrowOff(const glm::vec3& jumpPosition, const glm::vec3& exitForce, bool disabledXVelocity);
    bool LandedOrOnWall() const;

    static inline platform::Instance<PhysicsSimulation> _instance;
};

}  // namespace hopline
