// Animator controller files (data/animators/*.json), read against the racer's clips.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "platform/anim/AnimatorController.h"
#include "presentation/RacerClips.h"

// Input that Parse refuses is as valid a run as input that reads, because the result is dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    // The static's initialiser runs on the first input only, so the clips are registered once and
    // before any Parse.
    static const bool clips = (hopline::RacerClips::Register(), true);
    (void)clips;
    (void)hopline::platform::AnimatorController::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                       "fuzz.json");
    return 0;
}
