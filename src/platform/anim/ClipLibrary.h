#pragma once
#include <string_view>

#include "platform/anim/AnimationClip.h"

namespace hopline::platform {

// The built-in clips of the humanoid figure, by name ("idle", "run", "jumpStart", ...).
class ClipLibrary {
public:
    static const AnimationClip* Find(std::string_view name);
};

}  // namespace hopline::platform
