#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// The course author's jump hint on an AI trigger volume: what kind of jump a computer racer should make there.
// Only settings; the AI driver reads them when its racer enters the volume.
class TriggerInfo : public platform::Component {
public:
    bool isOptional = false;
    bool isDelayedJump = false;
    bool isMinDelayed = false;
    bool isClimbingUp = false;
    bool isPerfectClimbingUp = false;
    bool isBestWay = false;
    bool isDoubleJump = false;
    bool isTrap = false;
    bool suddenFirstJumpWhenDoubleJump = false;
    bool isSwing = false;
    float swingCooldownTime = 0;
};

}  // namespace hopline
