#include "course/FlipPlatform.h"

#include "platform/scene/Log.h"

namespace hopline {

// A factor of 0 could never be divided out again; such a platform leaves the speed alone.
void FlipPlatform::Awake() {
    if (speedMultiplier != 0) return;
    platform::Log::Warning("flip platform '{}' has a speed factor of 0; using 1", name());
    speedMultiplier = 1;
}

}  // namespace hopline
