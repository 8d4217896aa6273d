#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/anim/Pose.h"

namespace hopline::platform {

// A procedural clip: the pose at a phase 0..1 of the clip, and for scripted clips the root's offset from its
// position at phase 0 (model space: +z forward, +y up). A clip without root motion keeps the root still.
struct AnimationClip {
    std::string name;
    std::function<Pose(float phase)> sample;
    std::function<glm::vec3(float phase)> root;  // empty: no root motion

    bool HasRootMotion() const { return static_cast<bool>(root); }
};

}  // namespace hopline::platform
