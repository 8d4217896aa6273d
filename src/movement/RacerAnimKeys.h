#pragma once
#include "platform/anim/AnimatorKey.h"

namespace hopline {

// The racer's animator parameters that change every step, looked up by key instead of by name.
struct RacerAnimKeys {
    static inline const platform::AnimatorKey OnGround{"OnGround"};
    static inline const platform::AnimatorKey OnWall{"OnWall"};
    static inline const platform::AnimatorKey Sliding{"isSliding"};
    static inline const platform::AnimatorKey FlipPlatform{"isFlipPlatform"};
    static inline const platform::AnimatorKey SpeedMultiplier{"SpeedMultiplier"};
    static inline const platform::AnimatorKey YVelocity{"YVelocity"};
};

}  // namespace hopline
