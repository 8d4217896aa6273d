#pragma once
#include <cstdint>
#include <unordered_map>

#include "movement/ITapSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Collider;
}

namespace hopline {

class Controller;
class TriggerInfo;

// Drives the player's racer as its tap source, tapping the way a person's taps arrive, after reading the AI
// trigger volumes as a good player would: it takes the better ways, skips the optional ones and the traps,
// double-jumps where asked and climbs walls jump after jump.
class PlayerBot : public platform::Component, public ITapSource {
public:
    // The pause between the two taps of a double jump.
    float doubleJumpPause = 0.45f;
    // The pause between two taps up a wall.
    float climbTapPause = 0.05f;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    bool TakeTap() override;

private:
    void Read(const TriggerInfo& info);
    void Tap();

    Controller* _player = nullptr;
    // The frame a tap belongs to: the one after the bot decided, as with a person's tap.
    std::int64_t _tapFrame = -1;
    platform::Ref<platform::GameObject> _lastVolume;
    bool _armed = false;
    bool _climbing = false;
    bool _doubleJump = false;
    float _secondTapAt = -1;
    float _lastTapAt = -1;
    std::unordered_map<const TriggerInfo*, float> _swingEntries;
};

}  // namespace hopline
