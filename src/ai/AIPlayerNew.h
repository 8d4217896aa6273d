#pragma once
#include <unordered_map>

#include "movement/IAIDriver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Collider;
}

namespace hopline {

class Controller;
class Level;
class TriggerInfo;

// The driver of a computer racer. The racer runs by itself; the driver only decides when to jump, from the
// AI trigger volumes the course author placed (layer 11) and their jump hints, with reaction delays and
// choices weighed by the racer's hardness.
class AIPlayerNew : public platform::Component, public IAIDriver {
public:
    static constexpr int kTriggerLayer = 11;

    float reactionFreezeTime = 0;
    float climbingReactionFreezeTime = 0;
    Controller* player = nullptr;
    bool onUpdate = false;
    platform::Ref<platform::GameObject> lastEnteredTriggerGo;
    bool isDebug = false;
    bool isClimbingUp = false;
    bool isDoubleJumpActive = false;
    float hardnessLevel = 0;
    float climbingDelayMinValue = 0;
    float climbingDelayMaxValue = 0.5f;
    float normalJumpDelayMinValue = 0;
    float normalJumpDelayMaxValue = 0.4f;
    float doubleJumpDelayMinValue = 0.3f;
    float doubleJumpDelayMaxValue = 0.6f;
    bool isPerfectClimbingUp = false;

    // The driver maker for the racer factory.
    static IAIDriver* AddTo(platform::GameObject& racer);

    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    // Clamped to 0..100, with a warning for a value outside.
    void SetAIHardnessLevel(int value) override;
    float GetHardnessLevel() const { return hardnessLevel; }
    void MyUpdate() override;
    // The second jump of a double jump, run once by a timer after the first.
    void PlayerJump();
    void ResetValues();
    void SetReactionTime() { reactionFreezeTime = 0.1f; }
    // The race manager subscribes it to the start signal of every race.
    void GameManager_GameStartedEvent(Level* level);

    // A swing volume's last entry. The volume is known by its address and its handle, so a new course's volume
    // built where an old one lay starts afresh.
    struct SwingEntry {
        platform::Ref<const TriggerInfo> volume;
        float time = 0;
    };
    std::unordered_map<const TriggerInfo*, SwingEntry> triggersEntered;

private:
    void EnterSwing(const TriggerInfo& info);
    void EnterVolume(const TriggerInfo& info);
    void ClimbStep();
    void JumpStep();
    platform::Task DoubleJumpTimer(float delay);
    int MapIndex() const;
    float NormalJumpDelay() const;
    float SwingJumpDelay() const;
    float ClimbingDelay() const;
    float DoubleJumpPauseDelay() const;
    float DoubleJumpFirstDelay() const;
    float MinimumDelay() const;
};

}  // namespace hopline
