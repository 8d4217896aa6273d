#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"

namespace hopline {

// Runs a callback later without a timed sequence of the caller's own. Each request is a sequence owned by
// the handler, so a request from an object destroyed meanwhile still completes.
class BasicRoutineHandler : public platform::Component {
public:
    static inline platform::Instance<BasicRoutineHandler> Instance;

    void Awake() override;
    void OnDestroy() override;

    void WaitForSeconds(float time, std::function<void()> callback);
    void WaitForEndOfFrame(std::function<void()> callback);
    void WaitForPhysicsStep(std::function<void()> callback);
    // From the next frame, adds each frame's delta to an elapsed time from 0 and calls update(elapsed);
    // the first false ends it and runs onCompleted (if given).
    void UpdateWhile(std::function<bool(float)> update, std::function<void()> onCompleted = {});
    // Waits while keepWaiting() answers true, asking first one frame after the call.
    void WaitUntil(std::function<bool()> keepWaiting, std::function<void()> onCompleted = {});
    // Calls callback with the elapsed time clamped to 0..sec; the last call gets exactly sec.
    void UpdateForSeconds(float sec, std::function<void(float)> callback, std::function<void()> onCompleted = {});

private:
    bool _duplicate = false;
};

}  // namespace hopline
