#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "movement/PlayerState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
enum class ForceMode;
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace hopline::platform

namespace hopline {

class Controller;

// The state probe of the invisible racer that the course tool's movement simulation steps by hand. It repeats
// the racer's state logic without animation, slide entry or gadget states, and offers the simulation a few
// operations on the simulated racer. Nothing that runs during a race uses it.
class CollisionCheck : public platform::Component {
public:
    Controller* control = nullptr;
    platform::CapsuleCollider* coll = nullptr;
    platform::Rigidbody* rigid = nullptr;
    // Colliders already handled in the current simulation run.
    std::vector<platform::Ref<platform::Collider>> usedCollisions;
    int groundLayerMask = 0;

    void UpdatePlayerState();
    // Where the racer's centre stands on the ground below it; (0, 0, 0) over nothing.
    glm::vec3 GroundPosition() const;
    // The simulated racer runs at its normal speed.
    bool CheckMoveSpeed() const;
    void ResetColliders() { usedCollisions.clear(); }
    float GetHalfPlayerHeight() const;

    void NormalJump();
    void DoubleJump();
    void TrampolineJump(const glm::vec3& jumpDirection);
    void SwingJump(const glm::vec3& force);
    void SetDefultSpeed();
    void UpdatePhysics(float timeStep);
    platform::Rigidbody* GetRigid() const { return rigid; }
    void ResetRigid();
    void ResetVelocity();
    PlayerState GetPlayerState() const;
    void SetPlayerState(PlayerState newState);
    void SetPlayerPosition(const glm::vec3& newPosition);
    bool PlayerOnWall() const;
    void ChanceDirection();
    void SetDirection(const glm::vec3& direction);
    float PlayerSpeedMultiplier() const;
    void DisableMoveForce(float gravity);
    void DisableMoveForce();
    void AddForce(const glm::vec3& force, platform::ForceMode mode);
    void UpdateSpeedMultiplier(float multiplier);

private:
    void CheckCollisions();
    bool Used(const platform::Collider* collider) const;
    platform::Collider* CastDown(float length) const;
    platform::Collider* WallAhead() const;
    void Land();
    // Answers whether the wall took the simulated racer (a climbing state, or a slide side that stops the probe).
    bool TouchWall(platform::Collider* wall);
    // The speed factor returns to 1 unless the racer is over a slide.
    void KeepSlideFactor(platform::Collider* below);
};

}  // namespace hopline
