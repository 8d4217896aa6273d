#include "ai/PlayerBot.h"

#include "ai/AIPlayerNew.h"
#include "course/TriggerInfo.h"
#include "movement/Controller.h"
#include "movement/TapInput.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

using platform::Time;

// A swing bar is passed again and again while the racer swings on it; one release per this many seconds.
constexpr float kSwingRearmSeconds = 10.0f;

}  // namespace

void PlayerBot::Start() {
    _player = GetComponent<Controller>();
    if (auto* taps = GetComponent<TapInput>()) taps->SetSource(this);
}

void PlayerBot::OnDestroy() {
    if (auto* taps = GetComponent<TapInput>()) taps->SetSource(nullptr);
}

void PlayerBot::OnTriggerEnter(platform::Collider* other) {
    platform::GameObject* volume = other ? other->gameObject() : nullptr;
    if (!volume || volume->layer() != AIPlayerNew::kTriggerLayer) return;
    _lastVolume = volume;
    _climbing = false;
    _doubleJump = false;
    const TriggerInfo* info = volume->GetComponent<TriggerInfo>();
    if (!info) {
        _armed = true;
        return;
    }
    Read(*info);
}

// A good player never falls for a trap nor takes a detour, and always makes the double jump it is shown.
void PlayerBot::Read(const TriggerInfo& info) {
    if (info.isSwing) {
        const auto it = _swingEntries.find(&info);
        if (it == _swingEntries.end() || Time::time() - it->second > kSwingRearmSeconds) _armed = true;
        _swingEntries[&info] = Time::time();
        return;
    }
    _armed = !info.isTrap && (!info.isOptional || info.isDoubleJump);
    _climbing = info.isClimbingUp;
    _doubleJump = _armed && info.isDoubleJump;
}

void PlayerBot::OnTriggerExit(platform::Collider* other) {
    platform::GameObject* volume = other ? other->gameObject() : nullptr;
    if (!volume || _lastVolume.Get() != volume) return;
    if (_climbing) _armed = false;
    _climbing = false;
}

void PlayerBot::Update() {
    // A paused race's frames are no frames of the race: the tap waiting for the next one waits on.
    if (Time::timeScale() == 0) {
        if (_tapFrame >= 0) ++_tapFrame;
        return;
    }
    if (!_player || !_player->IsPlayerAlive()) return;
    const float now = Time::time();
    if (_secondTapAt >= 0 && now >= _secondTapAt) {
        _secondTapAt = -1;
        Tap();
    }
    if (!_armed || !_player->CanJump()) return;
    if (_climbing) {
        if (now - _lastTapAt >= climbTapPause) Tap();
        return;
    }
    Tap();
    _armed = false;
    if (_doubleJump) _secondTapAt = now + doubleJumpPause;
}

// The tap reaches the racer on the next frame, as a person's would, and is gone after it.
void PlayerBot::Tap() {
    _tapFrame = Time::frameCount() + 1;
    _lastTapAt = Time::time();
}

bool PlayerBot::TakeTap() {
    if (_tapFrame != Time::frameCount()) return false;
    _tapFrame = -1;
    return true;
}

}  // namespace hopline
