#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace hopline::platform {

// The joints of the procedural humanoid. Each is a child transform of the model named as below.
enum class Joint {
    Hips, Spine, Head, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, UpperLegR, LowerLegR,
    Count
};
constexpr int JointCount = static_cast<int>(Joint::Count);
std::string_view JointName(Joint joint);

// A pose of the humanoid: a rotation per joint (relative to the bind pose) and an offset of the hips.
struct Pose {
    std::array<glm::quat, JointCount> rotations;
    glm::vec3 hipsOffset{0};

    Pose() { rotations.fill(glm::quat(1, 0, 0, 0)); }
    glm::quat& operator[](Joint j) { return rotations[static_cast<int>(j)]; }
    const glm::quat& operator[](Joint j) const { return rotations[static_cast<int>(j)]; }

    // Weighted mix of two poses: `weight` 0 is a, 1 is b.
    static Pose Blend(const Pose& a, const Pose& b, float weight);
};

}  // namespace hopline::platform
