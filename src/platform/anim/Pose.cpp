/*
 * Gives the joints their transform names and mixes two poses joint by joint.
 */
#include "platform/anim/Pose.h"

#include <array>

namespace hopline::platform {

std::string_view JointName(Joint joint) {
    // The order must match the enum Joint, whose value is the index; Joint::Count itself yields an
    // empty name.
    static constexpr std::array<std::string_view, JointCount> names = {
        "Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L", "UpperArm.R",
        "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
    const int index = static_cast<int>(joint);
    return index >= 0 && index < JointCount ? names[index] : std::string_view{};
}

Pose Pose::Blend(const Pose& a, const Pose& b, float weight) {
    // Weights outside 0 to 1 return one pose unchanged, so nothing is extrapolated.
    if (weight <= 0) return a;
    if (weight >= 1) return b;
    Pose mixed;
    for (int i = 0; i < JointCount; ++i) mixed.rotations[i] = glm::slerp(a.rotations[i], b.rotations[i], weight);
    mixed.hipsOffset = glm::mix(a.hipsOffset, b.hipsOffset, weight);
    return mixed;
}

}  // namespace hopline::platform
