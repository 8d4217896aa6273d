#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace hopline {

class ForceArea;
struct RacerParts;
class RootMotionManager;
class Teleport;

// Receives the contact call-backs of the racer's collider, looks at what the other collider carries and calls
// the right element or gadget. The order of its tests is the precedence between overlapping elements.
class CollisionManager : public platform::Component {
public:
    std::shared_ptr<const RacerParts> parts;

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;

private:
    // Each answers whether its line acted, which ends the dispatch.
    bool EnterRaceLine(platform::GameObject* other);
    bool EnterElement(platform::GameObject* other);
    bool EnterGadget(platform::GameObject* other);
    RootMotionManager* ModelRootMotion() const;
    void ApplyAreaForce(const ForceArea& area);
    void TeleportPlayer(const Teleport& teleport);
};

}  // namespace hopline
