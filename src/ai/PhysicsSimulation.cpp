/*
 * Predicts a racer's path by stepping the physics world by hand with a test player and recording
 * its positions in movePoints. A run turns automatic stepping off, places and launches the player,
 * then lets RunSteps step until a stop condition holds and turn automatic stepping on again.
 * DoubleJump needs the path left by an earlier plain jump. Gadget runs and ClimbWall leave the
 * player where the run ended, while the other jumps put it back unless updatePlayerPosition is
 * set. testPlayer must be set before any run.
 */
#include "ai/PhysicsSimulation.h"

#include <cstddef>
#include <glm/geometric.hpp>

#include "course/AirBootsPlatform.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/SlidePlatform.h"
#include "course/Swing.h"
#include "course/Trampoline.h"
#include "movement/CollisionCheck.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hopline {

using platform::Physics;

// The scene is searched only while no instance is known; without a current scene the answer stays
// null and the next call tries again.
PhysicsSimulation* PhysicsSimulation::Instance() {
    if (!_instance && platform::Scene::Current())
        _instance = platform::Scene::Current()->FindObjectOfType<PhysicsSimulation>(true);
    return _instance;
}

// The run owns the physics world for its whole length, so no frame step can slip in between its own steps.
void PhysicsSimulation::RunSteps(const StopWhen& stop) {
    const float step = platform::Time::fixedDeltaTime();
    // In a race the racer's own step comes before the world's, so the launch step already feels the pull.
    testPlayer->UpdatePhysics(step);
    float time = 0;
    // The step limit ends a run whose stop condition never comes true, such as a fall with nothing
    // below.
    for (int i = 0; i < MaxSteps; ++i) {
        // Recorded before the step, so the path begins exactly at the launch point.
        movePoints.push_back(testPlayer->transform()->position());
        Physics::Simulate(step);
        testPlayer->UpdatePlayerState();
        testPlayer->UpdatePhysics(step);
        time += step;
        if (stop(time)) break;
    }
    platform::Log::Info("movement simulation: {:.2f} s simulated", time);
    Physics::SetAutoSimulation(true);
    testPlayer->ResetRigid();
}

void PhysicsSimulation::RecordStart() {
    Physics::SetAutoSimulation(false);
    movePoints.clear();
    UpdatePlayerDirection();
    // Read from the transform before any gadget run moves the player, so ResetPlayer can return it
    // to where it stood.
    startPosition = testPlayer->transform()->position();
    startState = testPlayer->GetPlayerState();
}

void PhysicsSimulation::LaunchJump() {
    testPlayer->ResetRigid();
    testPlayer->SetDefultSpeed();
    testPlayer->ResetColliders();
    testPlayer->NormalJump();
}

// With updatePlayerPosition set the player stays where it landed, and the next RecordStart takes
// that as its start, so runs can be chained.
void PhysicsSimulation::EndOwnRun() {
    if (!updatePlayerPosition) PlaceTestPlayer(startPosition, startState);
}

void PhysicsSimulation::PlaceTestPlayer(const glm::vec3& position, PlayerState state) {
    testPlayer->SetPlayerPosition(position);
    testPlayer->transform()->SetPosition(position);
    testPlayer->SetPlayerState(state);
}

void PhysicsSimulation::JumpSimulation() {
    RecordStart();
    LaunchJump();
    // Just after the launch the player may still count as on the ground, so landing is ignored for
    // the first 0.1 s. Touching a wall ends the run at any time.
    RunSteps([this](float time) {
        return (time > 0.1f && testPlayer->GetPlayerState() == PlayerState::OnGround) || testPlayer->PlayerOnWall();
    });
    // movePoints now holds a plain jump that DoubleJump can branch from.
    doubleJumpEnable = true;
    EndOwnRun();
}

void PhysicsSimulation::JumpAndClimbSimulation() {
    RecordStart();
    doubleJumpEnable = false;
    LaunchJump();
    // Unlike in JumpSimulation, touching a wall does not end this run.
    RunSteps([this](float time) { return time > 0.1f && testPlayer->GetPlayerState() == PlayerState::OnGround; });
    EndOwnRun();
}

void PhysicsSimulation::ClimbWall() {
    RecordStart();
    testPlayer->ResetRigid();
    testPlayer->SetDefultSpeed();
    testPlayer->NormalJump();
    testPlayer->ResetColliders();
    // The stop check also drives the climb: whenever a step ends on a wall, it calls
    // ChanceDirection and jumps again. Only landing or the step limit ends the run.
    RunSteps([this](float time) {
        if (testPlayer->PlayerOnWall()) {
            testPlayer->ChanceDirection();
            testPlayer->NormalJump();
        }
        return time > 0.1f && testPlayer->GetPlayerState() == PlayerState::OnGround;
    });
}

// The second jump continues the plain jump's path from the point where it leaves it.
void PhysicsSimulation::DoubleJump() {
    // Worked out on the whole plain jump, so it must come before UpdateMovePoints cuts that path
    // short.
    const glm::vec3 from = GetDoubleJumpPosition();
    UpdateMovePoints(from);
    const std::vector<glm::vec3> firstPart = movePoints;
    // RecordStart is not used here: it would overwrite startPosition with the branch point, and
    // EndOwnRun has to return the player to where the plain jump began.
    Physics::SetAutoSimulation(false);
    PlaceTestPlayer(from, PlayerState::OnAir);
    UpdatePlayerDirection();
    testPlayer->ResetRigid();
    testPlayer->SetDefultSpeed();
    testPlayer->ResetColliders();
    testPlayer->DoubleJump();
    movePoints.clear();
    RunSteps([this](float) { return LandedOrOnWall(); });
    // RunSteps recorded the branch point first, so putting the kept part in front gives one path
    // from take-off through the second jump.
    movePoints.insert(movePoints.begin(), firstPart.begin(), firstPart.end());
    doubleJumpEnable = false;
    EndOwnRun();
}

void PhysicsSimulation::OnDestroy() {
    // The slot is cleared only if it still points here, so another simulation registered since
    // keeps its place.
    if (GadgetPathSimulation::instance == this) GadgetPathSimulation::instance = nullptr;
}

void PhysicsSimulation::StartGadgetRun(const glm::vec3& position, PlayerState state, const glm::vec3& moveDirection) {
    RecordStart();
    PlaceTestPlayer(position, state);
    // Replaces the direction RecordStart took from startDirection, since a gadget decides which
    // way the racer leaves it.
    UpdatePlayerDirection(moveDirection);
}

// Needs no 0.1 s grace because the runs that use it start in the air.
bool PhysicsSimulation::LandedOrOnWall() const {
    return testPlayer->GetPlayerState() == PlayerState::OnGround || testPlayer->PlayerOnWall();
}

std::vector<glm::vec3> PhysicsSimulation::TrampolineSimulation(const glm::vec3& groundPosition,
                                                               const Trampoline& trampoline) {
    StartGadgetRun(groundPosition + glm::vec3(0, 1, 0) * testPlayer->GetHalfPlayerHeight(), PlayerState::OnAir,
                   trampoline.GetMoveDirection());
    testPlayer->ResetRigid();
    testPlayer->SetDefultSpeed();
    // Has to come before the launch, or the reset would wipe out the trampoline's own push.
    if (trampoline.disabledXVelocity) {
        testPlayer->DisableMoveForce();
        testPlayer->ResetVelocity();
    }
    testPlayer->ResetColliders();
    testPlayer->TrampolineJump(trampoline.GetJumpDirection());
    RunSteps([this](float) { return testPlayer->GetPlayerState() == PlayerState::OnGround; });
    return movePoints;
}

// Down the slide and on along the ground until the racer runs at its own speed again.
std::vector<glm::vec3> PhysicsSimulation::SliderSimulation(const glm::vec3& groundPosition,
                                                           const SlidePlatform& slider) {
    StartGadgetRun(groundPosition + glm::vec3(0, 1, 0) * testPlayer->GetHalfPlayerHeight(), PlayerState::OnGround,
                   slider.GetExitDirection());
    testPlayer->ResetRigid();
    testPlayer->SetDefultSpeed();
    testPlayer->UpdateSpeedMultiplier(slider.GetSlidePower(groundPosition));
    testPlayer->ResetColliders();
    // The run starts on the ground, so being there cannot end it alone: the speed multiplier must
    // also be back at exactly 1 and CheckMoveSpeed must agree. A wall ends it at once.
    RunSteps([this](float) {
        return (testPlayer->GetPlayerState() == PlayerState::OnGround && testPlayer->PlayerSpeedMultiplier() == 1 &&
                testPlayer->CheckMoveSpeed()) ||
               testPlayer->PlayerOnWall();
    });
    return movePoints;
}

std::vector<glm::vec3> PhysicsSimulation::ThrowOff(const glm::vec3& jumpPosition, const glm::vec3& exitForce,
                                                   bool disabledXVelocity) {
    // The exit force serves twice: its x sign sets the facing here, and the whole vector is the
    // impulse below.
    StartGadgetRun(jumpPosition, PlayerState::OnAir, exitForce);
    testPlayer->ResetRigid();
    if (disabledXVelocity) testPlayer->DisableMoveForce();
    testPlayer->ResetColliders();
    testPlayer->AddForce(exitForce, platform::ForceMode::Impulse);
    RunSteps([this](float) { return LandedOrOnWall(); });
    return movePoints;
}

std::vector<glm::vec3> PhysicsSimulation::RopeSimulation(const glm::vec3& jumpPosition, const Rope& rope) {
    return ThrowOff(jumpPosition, rope.GetExitForce(), rope.disabledXVelocity);
}

std::vector<glm::vec3> PhysicsSimulation::PoleSimulation(const glm::vec3& jumpPosition, const PolePlatform& pole) {
    return ThrowOff(jumpPosition, pole.GetExitForce(), pole.disabledXVelocity);
}

std::vector<glm::vec3> PhysicsSimulation::AirBootsSimulation(const glm::vec3& jumpPosition,
                                                             const AirBootsPlatform& pad) {
    return ThrowOff(jumpPosition, pad.GetExitDirection(), pad.disabledXVelocity);
}

std::vector<glm::vec3> PhysicsSimulation::SwingSimulation(const glm::vec3& jumpPosition, const Swing& swing) {
    StartGadgetRun(jumpPosition, PlayerState::OnAir, swing.GetExitDirection());
    testPlayer->ResetRigid();
    testPlayer->ResetVelocity();
    testPlayer->ResetColliders();
    // A racer letting go of a bar always flies without forward drive under the bar's own pull until it lands.
    testPlayer->DisableMoveForce(swing.GetExitGravity());
    testPlayer->SwingJump(swing.GetExitForce());
    RunSteps([this](float) { return LandedOrOnWall(); });
    return movePoints;
}

void PhysicsSimulation::SnapGround() {
    const glm::vec3 ground = testPlayer->GroundPosition();
    // A zero vector is taken to mean that no ground was found, and the player then stays put.
    if (ground != glm::vec3(0)) PlaceTestPlayer(ground, testPlayer->GetPlayerState());
}

void PhysicsSimulation::ResetPlayer() {
    movePoints.clear();
    PlaceTestPlayer(startPosition, startState);
    // The path was just cleared, so there is nothing left for a double jump to branch from.
    doubleJumpEnable = false;
}

void PhysicsSimulation::UpdatePlayerDirection() {
    testPlayer->SetDirection(startDirection == Direction::left ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0));
}

void PhysicsSimulation::UpdatePlayerDirection(const glm::vec3& moveDirection) {
    // An exit with no sideways part, such as straight up, faces right.
    testPlayer->SetDirection(moveDirection.x >= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0));
}

// Finds the point at the share doubleJumpRange of the path's length. For points at x 0, 3 and 10
// and a share of 0.5, 5 units are sought: the first segment uses 3, and the remaining 2 lead to x
// 5. A path of fewer than two points gives the origin.
glm::vec3 PhysicsSimulation::GetDoubleJumpPosition() const {
    float length = 0;
    for (std::size_t i = 1; i < movePoints.size(); ++i) length += glm::distance(movePoints[i - 1], movePoints[i]);
    float left = length * doubleJumpRange;
    for (std::size_t i = 1; i < movePoints.size(); ++i) {
        const glm::vec3 segment = movePoints[i] - movePoints[i - 1];
        const float segmentLength = glm::length(segment);
        if (segmentLength >= left)
            return segmentLength > 0 ? movePoints[i - 1] + segment / segmentLength * left : movePoints[i - 1];
        left -= segmentLength;
    }
    return {0, 0, 0};
}

// Keeps the path up to the segment that points most nearly at where the double jump starts.
void PhysicsSimulation::UpdateMovePoints(const glm::vec3& doubleJumpPosition) {
    // The size serves as "none found". With points at x 0, 3 and 10 and a branch at x 5, the first
    // segment scores -1, as its end lies behind the branch, and the second scores 1. So best is 1
    // and the points 0 and 3 are kept.
    std::size_t best = movePoints.size();
    float bestDot = -1;
    for (std::size_t i = 0; i + 1 < movePoints.size(); ++i) {
        const glm::vec3 segment = movePoints[i + 1] - movePoints[i];
        const glm::vec3 toNext = movePoints[i + 1] - doubleJumpPosition;
        // A zero-length vector has no direction, and normalizing it would spoil the comparison.
        if (glm::length(segment) <= 0 || glm::length(toNext) <= 0) continue;
        const float dot = glm::dot(glm::normalize(segment), glm::normalize(toNext));
        if (dot > bestDot) {
            bestDot = dot;
            best = i;
        }
    }
    if (best == movePoints.size()) {
        platform::Log::Warning("Double Jump Failed");
        return;
    }
    movePoints.resize(best + 1);
}

}  // namespace hopline
