#pragma once
#include <memory>
#include <vector>

namespace hopline::platform {
class CapsuleCollider;
class GameObject;
class Rigidbody;
}  // namespace hopline::platform

namespace hopline {

class AirBootsControl;
class CollisionManager;
class Controller;
class IAIDriver;
class IStopControl;
class JumpManager;
class LadderControl;
class PoleControl;
class RopeControl;
class StateManager;
class SwingControl;
class TapInput;
class ZiplineControl;

// The parts of one racer, side by side on its object. They are found once, when the racer is put together, and
// every part reads its siblings from this one set instead of looking them up or keeping copies of its own.
struct RacerParts {
    Controller* control = nullptr;
    StateManager* stateManager = nullptr;
    JumpManager* jumpManager = nullptr;
    CollisionManager* collisionManager = nullptr;
    TapInput* taps = nullptr;
    SwingControl* swingControl = nullptr;
    RopeControl* ropeControl = nullptr;
    PoleControl* poleControl = nullptr;
    ZiplineControl* ziplineControl = nullptr;
    LadderControl* ladderControl = nullptr;
    AirBootsControl* airBootsControl = nullptr;
    // The computer driver, or none for a racer driven by taps.
    IAIDriver* aiPlayer = nullptr;
    platform::Rigidbody* rigid = nullptr;
    platform::CapsuleCollider* coll = nullptr;
    // Every gadget control that can be stopped at once.
    std::vector<IStopControl*> controls;

    // Finds the parts on `racer` and hands the one set to each of them.
    static void Link(platform::GameObject& racer);
};

}  // namespace hopline
