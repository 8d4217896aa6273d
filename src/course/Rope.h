#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Rigidbody;
}

namespace hopline {

class RopeSpawn;

// One segment of a hanging rope, or the template rope its spawner copies the settings from. After letting go the
// racer moves along the exit direction, without forward drive until it lands when disabledXVelocity is set.
class Rope : public PlatformBase {
public:
    // The impulse given when letting go.
    glm::vec3 exitForce{0};
    // The template rope this segment was made from; none on the template itself.
    platform::Ref<Rope> parentRope;
    // The climbing speed as a multiple of the racer's run speed.
    float ropeMultiplier = 1;
    platform::Ref<RopeSpawn> ropeManager;
    platform::Ref<platform::Rigidbody> rigid;
    float jumpRange = 0.5f;
    std::vector<glm::vec3> jumpPath;

    void Awake() override;

    float GetRopeSpeedMultiplier() const { return ropeMultiplier; }
    glm::vec3 GetExitForce() const { return exitForce; }
    void SetExitForce(const glm::vec3& force) { exitForce = force; }
    void SetParentRope(Rope* rope) { parentRope = rope; }
    Rope* GetParentRope() const { return parentRope.Get(); }
    RopeSpawn* RopeManager();
    // The spawner's segment nearest to the racer.
    Rope* GetClosestRope(const platform::Component* racer);
    // A slow segment is pushed; one already moving fast is left alone, so racers grabbing together do not add up.
    void AddForce(const glm::vec3& force);

    // Authoring aids: the point `jumpRange` of the way down the rope, and the simulated flight of a racer letting
    // go there.
    glm::vec3 GetJumpPosition();
    void CalculateJumpPath();
    void ResetPath() { jumpPath.clear(); }
};

}  // namespace hopline
