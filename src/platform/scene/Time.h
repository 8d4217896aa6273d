#pragma once
#include <cstdint>

namespace hopline::platform {

struct TimeState {
    double time = 0;
    double realtime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// The game's clocks. Game time is scaled by `timeScale`; real time is the sum of unscaled frame deltas, so
// a run that is fed the same frame deltas has the same clocks: there is no hidden wall clock.
// During FixedUpdate and the physics step `deltaTime()` answers the fixed delta.
class Time {
public:
    static float time() { return static_cast<float>(_state.inFixedStep ? _state.fixedTime : _state.time); }
    static double timeAsDouble() { return _state.time; }
    static float deltaTime() { return _state.inFixedStep ? _state.fixedDeltaTime : _state.deltaTime; }
    static float unscaledDeltaTime() { return _state.unscaledDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(_state.realtime); }
    static double realtimeAsDouble() { return _state.realtime; }
    static float fixedDeltaTime() { return _state.fixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(_state.fixedTime); }
    static std::int64_t frameCount() { return _state.frameCount; }
    static float timeScale() { return _state.timeScale; }
    static void SetTimeScale(float scale) { _state.timeScale = scale < 0 ? 0 : scale; }
    static int targetFrameRate() { return _state.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _state.targetFrameRate = fps; }
    static bool inFixedTimeStep() { return _state.inFixedStep; }
    // A frame longer than this is cut short, so a stall never runs a burst of physics steps.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Scene;

    static inline TimeState _state;
};

}  // namespace hopline::platform
