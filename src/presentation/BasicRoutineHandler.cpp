/*
 * Turns plain callbacks into coroutines that wait for a time, a frame's end, a physics step or a
 * condition. Each public method starts one coroutine on this component, and the condition and
 * timed forms are both built on UpdateWhile. Awake claims the shared instance and OnDestroy gives
 * it back.
 */
#include "presentation/BasicRoutineHandler.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

// The callback is taken by value, so it lives in the coroutine's own frame after the caller has
// returned.
platform::Task AfterSeconds(float time, std::function<void()> callback) {
    co_await platform::WaitForSeconds(time);
    if (callback) callback();
}

platform::Task AtEndOfFrame(std::function<void()> callback) {
    co_await platform::WaitForEndOfFrame();
    if (callback) callback();
}

platform::Task AfterPhysicsStep(std::function<void()> callback) {
    co_await platform::WaitForFixedUpdate();
    if (callback) callback();
}

platform::Task WhileUpdating(std::function<bool(float)> update, std::function<void()> onCompleted) {
    float elapsed = 0;
    while (true) {
        co_await platform::NextFrame();
        elapsed += platform::Time::deltaTime();
        // Called without a check for an empty function, unlike onCompleted, so callers must pass a
        // real one.
        if (!update(elapsed)) break;
    }
    if (onCompleted) onCompleted();
}

}  // namespace

void BasicRoutineHandler::Awake() { _duplicate = !platform::SceneSingleton::Claim(Instance, this); }

void BasicRoutineHandler::OnDestroy() {
    // A duplicate never held the claim, so it has none to release.
    if (!_duplicate) platform::SceneSingleton::Release(Instance, this);
}

void BasicRoutineHandler::WaitForSeconds(float time, std::function<void()> callback) {
    StartCoroutine(AfterSeconds(time, std::move(callback)));
}

void BasicRoutineHandler::WaitForEndOfFrame(std::function<void()> callback) {
    StartCoroutine(AtEndOfFrame(std::move(callback)));
}

void BasicRoutineHandler::WaitForPhysicsStep(std::function<void()> callback) {
    StartCoroutine(AfterPhysicsStep(std::move(callback)));
}

void BasicRoutineHandler::UpdateWhile(std::function<bool(float)> update, std::function<void()> onCompleted) {
    StartCoroutine(WhileUpdating(std::move(update), std::move(onCompleted)));
}

void BasicRoutineHandler::WaitUntil(std::function<bool()> keepWaiting, std::function<void()> onCompleted) {
    UpdateWhile([keepWaiting = std::move(keepWaiting)](float) { return keepWaiting(); }, std::move(onCompleted));
}

void BasicRoutineHandler::UpdateForSeconds(float sec, std::function<void(float)> callback,
                                           std::function<void()> onCompleted) {
    UpdateWhile(
        [sec, callback = std::move(callback)](float elapsed) {
            // With sec at 1 and frames of 0.4, the callback gets 0.4, 0.8 and then 1, as 1.2 is
            // clamped and ends the run. sec must not be negative, since clamp needs ordered
            // bounds.
            callback(std::clamp(elapsed, 0.0f, sec));
            return sec > elapsed;
        },
        std::move(onCompleted));
}

}  // namespace hopline
