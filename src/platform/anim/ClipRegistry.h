#pragma once
#include <string_view>

#include "platform/anim/AnimationClip.h"

namespace hopline::platform {

// The clips animators play, found by name. The game registers its clips once at start-up, before any
// animator controller is read: a controller that names a clip nobody registered is refused.
class ClipRegistry {
public:
    // Adds the clip under its name, or replaces the clip of that name in place, so a clip found before
    // stays valid.
    static void Register(AnimationClip clip);
    // The clip of that name; none when it was never registered.
    static const AnimationClip* Find(std::string_view name);
};

}  // namespace hopline::platform
