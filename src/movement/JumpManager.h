#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline {

class AirBootsControl;
class Controller;
class LadderControl;
class PoleControl;
class RopeControl;
class SwingControl;
class ZiplineControl;

// The racer's one action: the jump decision for a tap or an AI driver's call. It checks whether the current state
// allows a jump, picks its strength, and either jumps or hands the jump to the gadget carrying the racer.
class JumpManager : public platform::Component {
public:
    Controller* control = nullptr;
    SwingControl* swingControl = nullptr;
    RopeControl* ropeControl = nullptr;
    PoleControl* poleControl = nullptr;
    LadderControl* ladderControl = nullptr;
    ZiplineControl* ziplineControl = nullptr;
    AirBootsControl* airBootsControl = nullptr;

    void Awake() override;

    // True when a jump or a gadget release was made, false when the jump was refused.
    bool Jump();
    void NomalJump(float jumpPower);
    void SwingJump(const glm::vec3& force);

private:
    bool Allowed() const;
    void HandOver(float power);
};

}  // namespace hopline
