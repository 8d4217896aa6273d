#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"
#include "course/SwingStopData.h"
#include "platform/scene/Ref.h"

namespace hopline {

class SwingRotate;

// The grab bar that hangs from a swing's rotator. Only the sign of its exit direction's x matters: above 0 the
// racer leaves towards +x.
class Swing : public PlatformBase {
public:
    // The impulse a racer gets when it jumps off.
    glm::vec3 exitForce{0};
    // The downward force on the racer from the jump off until it lands.
    float exitGravity = 0;
    platform::Ref<SwingRotate> rotator;

    void Start() override;

    // Switches the rotator on: one placed switched off starts to move when the first racer reaches it.
    void StartSwing();
    glm::vec3 GetExitForce() const { return exitForce; }
    float GetExitGravity() const { return exitGravity; }
    float GetSwingPosition() const;
    SwingStopData GetStopData() const;

private:
    SwingRotate* Rotator() const;
};

}  // namespace hopline
