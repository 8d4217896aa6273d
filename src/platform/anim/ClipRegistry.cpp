#include "platform/anim/ClipRegistry.h"

#include <map>
#include <string>

namespace hopline::platform {
namespace {

// A map's nodes never move, so the clips keep their addresses as more are registered.
using ClipMap = std::map<std::string, AnimationClip, std::less<>>;

ClipMap& Clips() {
    static ClipMap clips;
    return clips;
}

}  // namespace

void ClipRegistry::Register(AnimationClip clip) {
    auto [at, added] = Clips().try_emplace(clip.name);
    at->second = std::move(clip);
}

const AnimationClip* ClipRegistry::Find(std::string_view name) {
    const auto at = Clips().find(name);
    return at == Clips().end() ? nullptr : &at->second;
}

}  // namespace hopline::platform
