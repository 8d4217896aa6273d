#pragma once
#include <cstdint>

namespace hopline::platform {

// The clocks a scheduler's waits are measured on. The scene hands them over at the start of every frame, so
// timed sequences keep the scene's time without knowing the scene.
struct TaskClock {
    double time = 0;      // game time, scaled
    double realtime = 0;  // unscaled time
    std::int64_t frame = 0;
};

}  // namespace hopline::platform
