#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace hopline::platform {

// The joints of the procedural humanoid, each a transform under the model object named by JointName:
//
//   model (feet at its origin, facing +z, y up)
//   └─ "Hips"
//      ├─ "Spine" ─ "Head"
//      │        ├─ "UpperArm.L" ─ "LowerArm.L"
//      │        └─ "UpperArm.R" ─ "LowerArm.R"
//      ├─ "UpperLeg.L" ─ "LowerLeg.L"
//      └─ "UpperLeg.R" ─ "LowerLeg.R"
//
// The bind pose (every joint's rotation at identity) stands upright with the arms hanging down; the figure's
// left side is at -x. Each joint's pivot is where its limb hangs from (shoulder, elbow, hip, knee, neck, the
// base of the spine), and its limb runs down -y from it (the spine and head run up +y). The animator finds
// the joints by name anywhere below the model, so a model may nest them differently or leave some out.
enum class Joint {
    Hips,
    Spine,
    Head,
    UpperArmL,
    LowerArmL,
    UpperArmR,
    LowerArmR,
    UpperLegL,
    LowerLegL,
    UpperLegR,
    LowerLegR,
    Count
};
constexpr int JointCount = static_cast<int>(Joint::Count);
std::string_view JointName(Joint joint);

// A pose of the humanoid: a rotation per joint, applied after the joint's bind rotation (Euler degrees in the
// clips: a negative x swings a hanging limb forward, a positive x bends a knee back, z spreads an arm out,
// negative for the left), and an offset of the hips from their bind position in model units (y up).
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
