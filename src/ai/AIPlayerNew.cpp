/*
 * Turns entries into trigger volumes into timed jumps. OnTriggerEnter reads a volume's hints,
 * decides whether to arm onUpdate and sets the delay; MyUpdate counts that delay down and hands
 * over to ClimbStep or JumpStep, which call the Controller. A double jump adds a coroutine that
 * makes the second jump after a pause. Delays and choices depend on hardnessLevel, which stays 0
 * until SetAIHardnessLevel is called.
 */
#include "ai/AIPlayerNew.h"

#include <algorithm>

#include "ai/AIChances.h"
#include "ai/AIDelays.h"
#include "course/TriggerInfo.h"
#include "movement/Controller.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "progression/ProgressionServices.h"

namespace hopline {

using platform::Time;

namespace {

// Swing volumes are passed again and again while the racer swings; one entry counts per this many seconds.
constexpr float kSwingRearmSeconds = 10.0f;
// The pause between two jumps up a wall once one has been made.
constexpr float kClimbRepeatSeconds = 0.03f;
constexpr float kSuddenFirstJumpSeconds = 0.05f;

}  // namespace

IAIDriver* AIPlayerNew::AddTo(platform::GameObject& racer) { return racer.AddComponent<AIPlayerNew>(); }

// Until this has found the Controller, MyUpdate does nothing. The air jump starts switched off
// because JumpStep turns it on just for the span of one double jump.
void AIPlayerNew::Start() {
    player = GetComponent<Controller>();
    if (player) player->SetDoubleJump(false);
    isDebug = false;
}

void AIPlayerNew::SetAIHardnessLevel(int value) {
    if (value < 0 || value > 100) platform::Log::Warning("limit exceeded: {}", value);
    hardnessLevel = static_cast<float>(std::clamp(value, 0, 100));
}

// The timers can stay as they are: with onUpdate false, MyUpdate returns before it reads them.
void AIPlayerNew::ResetValues() {
    isClimbingUp = false;
    onUpdate = false;
    isDoubleJumpActive = false;
}

void AIPlayerNew::GameManager_GameStartedEvent(Level*) { ResetValues(); }

int AIPlayerNew::MapIndex() const {
    return ProgressionServices::race ? ProgressionServices::race->GetCurrentLevelID() : 0;
}

float AIPlayerNew::NormalJumpDelay() const {
    return AIDelays::Draw(
        AIDelays::NormalJump(normalJumpDelayMinValue, normalJumpDelayMaxValue, hardnessLevel, MapIndex()));
}
float AIPlayerNew::SwingJumpDelay() const {
    return AIDelays::Draw(AIDelays::SwingJump(normalJumpDelayMinValue, normalJumpDelayMaxValue, hardnessLevel));
}
float AIPlayerNew::ClimbingDelay() const {
    return AIDelays::Draw(AIDelays::Climbing(climbingDelayMinValue, climbingDelayMaxValue, hardnessLevel, MapIndex()));
}
float AIPlayerNew::DoubleJumpPauseDelay() const {
    return AIDelays::Draw(
        AIDelays::DoubleJumpPause(doubleJumpDelayMinValue, doubleJumpDelayMaxValue, hardnessLevel, MapIndex()));
}
float AIPlayerNew::DoubleJumpFirstDelay() const { return AIDelays::Draw(AIDelays::DoubleJumpFirst(hardnessLevel)); }
float AIPlayerNew::MinimumDelay() const { return AIDelays::Draw(AIDelays::Minimum(hardnessLevel)); }

void AIPlayerNew::OnTriggerEnter(platform::Collider* other) {
    platform::GameObject* volume = other ? other->gameObject() : nullptr;
    if (!volume || volume->layer() != kTriggerLayer) return;
    isPerfectClimbingUp = false;
    lastEnteredTriggerGo = volume;
    if (isDebug) platform::Log::Info("on trigger enter: " + volume->name());
    const TriggerInfo* info = volume->GetComponent<TriggerInfo>();
    // A volume without a TriggerInfo arms with no delay, so the next MyUpdate already tries to
    // jump.
    if (!info) {
        reactionFreezeTime = 0;
        onUpdate = true;
        return;
    }
    if (info->isSwing)
        EnterSwing(*info);
    else
        EnterVolume(*info);
}

void AIPlayerNew::EnterSwing(const TriggerInfo& info) {
    const float now = Time::time();
    auto it = triggersEntered.find(&info);
    const bool known = it != triggersEntered.end() && it->second.volume.Get() == &info;
    // The order of the test matters: without an entry, it is end() and must not be read.
    if (!known || now - it->second.time > kSwingRearmSeconds) {
        onUpdate = true;
        reactionFreezeTime = SwingJumpDelay();
    }
    // The time is renewed on each entry, armed or not, so the wait runs from the last pass.
    // Entries at 0, 6 and 12 s arm only the first; one at 23 s arms again, 11 s after the last.
    triggersEntered[&info] = SwingEntry{&info, now};
}

// The steps run in this order on purpose: a later one may undo what an earlier one armed.
void AIPlayerNew::EnterVolume(const TriggerInfo& info) {
    const float h = hardnessLevel;
    onUpdate = info.isOptional ? AIChances::DrawOptionalWay(h) : true;
    bool bestWay = false;
    if (info.isBestWay) {
        bestWay = AIChances::DrawBestWay(h);
        // On a best-way volume this draw replaces the optional one.
        onUpdate = bestWay;
    }
    if (info.isDelayedJump) reactionFreezeTime = NormalJumpDelay();
    isClimbingUp = info.isClimbingUp;
    if (info.isDoubleJump && AIChances::DrawDoubleJump(h, info.isOptional, MapIndex())) {
        reactionFreezeTime = DoubleJumpFirstDelay();
        if (info.suddenFirstJumpWhenDoubleJump)
            reactionFreezeTime = platform::Random::Range(0.0f, kSuddenFirstJumpSeconds);
        // Winning the double-jump draw arms the volume even if the optional draw above declined
        // it.
        onUpdate = true;
        isDoubleJumpActive = true;
    } else {
        isDoubleJumpActive = false;
    }
    // Taking the best way needs both jumps, so the second is armed even when the double-jump draw
    // was lost.
    if (bestWay && info.isDoubleJump) isDoubleJumpActive = true;
    if (isClimbingUp) {
        climbingReactionFreezeTime = ClimbingDelay();
        if (info.isPerfectClimbingUp) {
            climbingReactionFreezeTime = 0;
            isPerfectClimbingUp = true;
        }
    }
    // An optional volume whose double-jump draw was lost still gets a single jump.
    if (info.isDoubleJump && !isDoubleJumpActive && info.isOptional) onUpdate = true;
    // This must follow the two steps that can set onUpdate again, or a declined best way would
    // still be jumped.
    if (info.isBestWay && !bestWay && info.isDoubleJump) onUpdate = false;
    // The trap draw overrides whatever was decided above.
    if (info.isTrap) onUpdate = AIChances::DrawTrap(h, player ? player->GetLapCount() : 0);
    // Comes last so that it replaces the other reaction delays, and only for a jump that is still
    // armed.
    if (onUpdate && info.isMinDelayed) reactionFreezeTime = MinimumDelay();
}

void AIPlayerNew::OnTriggerExit(platform::Collider* other) {
    platform::GameObject* volume = other ? other->gameObject() : nullptr;
    if (!volume) return;
    if (isDebug) platform::Log::Info("on trigger exit: " + volume->name());
    // When volumes overlap, leaving the earlier one must not disturb what the later one armed.
    if (volume->layer() != kTriggerLayer || lastEnteredTriggerGo.Get() != volume) return;
    // An ordinary jump still waiting is not dropped on leaving: with its delay gone, the next
    // MyUpdate tries it. A climb is disarmed instead.
    reactionFreezeTime = 0;
    if (isClimbingUp) onUpdate = false;
    isClimbingUp = false;
    if (isDebug) platform::Log::Info("on trigger exit: " + volume->name());
}

void AIPlayerNew::MyUpdate() {
    if (!onUpdate || !player) return;
    // A delay of 0.05 s at 0.02 s a frame leaves 0.03, then 0.01, then less than 0, so the jump is
    // tried on the third frame.
    reactionFreezeTime -= Time::deltaTime();
    if (reactionFreezeTime > 0) return;
    if (isClimbingUp)
        ClimbStep();
    else
        JumpStep();
}

// Keeps jumping up the wall, a climbing delay apart, until the racer leaves the volume.
void AIPlayerNew::ClimbStep() {
    // The climbing delay runs only while a jump is possible, so time spent unable to jump does not
    // use it up.
    if (player->CanJump()) climbingReactionFreezeTime -= Time::deltaTime();
    if (climbingReactionFreezeTime > 0 || !player->Jump()) return;
    reactionFreezeTime = kClimbRepeatSeconds;
    climbingReactionFreezeTime = isPerfectClimbingUp ? 0 : ClimbingDelay();
}

// A refused jump stays armed and is tried again next frame, for example until the racer has landed.
void AIPlayerNew::JumpStep() {
    if (!player->Jump()) return;
    if (isDoubleJumpActive) {
        player->SetDoubleJump(true);
        StartCoroutine(DoubleJumpTimer(DoubleJumpPauseDelay()));
    }
    onUpdate = false;
}

// Runs apart from onUpdate, so leaving the volume during the pause does not cancel the second
// jump.
platform::Task AIPlayerNew::DoubleJumpTimer(float delay) {
    co_await platform::WaitForSeconds(delay);
    PlayerJump();
}

// The air jump is allowed only between the two jumps of a double jump; a refused second jump is dropped.
void AIPlayerNew::PlayerJump() {
    if (!player) return;
    player->Jump();
    player->SetDoubleJump(false);
}

}  // namespace hopline
