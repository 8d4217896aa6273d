#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/Component.h"

namespace hopline {

struct RacerParts;

// The racer's one action: the jump decision for a tap or an AI driver's call. It checks whether the current state
// allows a jump, picks its strength, and either jumps or hands the jump to the gadget carrying the racer.
class JumpManager : public platform::Component {
public:
    std::shared_ptr<const RacerParts> parts;

    // True when a jump or a gadget release was made, false when the jump was refused.
    bool Jump();
    void NomalJump(float jumpPower);
    void SwingJump(const glm::vec3& force);

private:
    bool Allowed() const;
    void HandOver(float power);
};

}  // namespace hopline
