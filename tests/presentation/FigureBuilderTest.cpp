/*
 * These tests build racer figures from their designs and inspect the result as a tree of joints
 * with meshes hanging from them. They check that each design has the full set of joints and the
 * right height, that the shirt material can be exchanged on its own, and that turning a joint
 * carries the limb below it along. Two helpers do the measuring, one finding a joint by name and
 * one taking the world height range of the drawn parts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/Animator.h"
#include "platform/anim/Pose.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"

namespace hopline {
namespace {

using namespace platform;

// Searches depth first, starting with the given transform itself, and returns the first match or
// null when no name fits.
Transform* FindJoint(Transform* t, std::string_view name) {
    if (t->gameObject()->name() == name) return t;
    for (Transform* child : t->children())
        if (Transform* found = FindJoint(child, name)) return found;
    return nullptr;
}

// The world height range of every drawn part of the model.
std::pair<float, float> HeightRange(GameObject* model) {
    float low = std::numeric_limits<float>::max();
    // lowest() is needed here, since min() is the smallest positive float and would hide a model
    // lying wholly below zero. A model with no vertices comes back with low above high.
    float high = std::numeric_limits<float>::lowest();
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>()) {
        // Vertices are stored relative to their own part, so each has to go through that part's
        // matrix before heights can be compared.
        const glm::mat4 m = r->transform()->localToWorldMatrix();
        for (const Vertex& v : r->mesh->vertices) {
            const float y = (m * glm::vec4(v.position, 1)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

class FigureBuilderTest : public testing::Test {
protected:
    // Each figure hangs under a new racer left at the origin, so world heights can be read as
    // heights above its feet.
    GameObject* Build(const FigureDesign& design) {
        GameObject* racer = scene.CreateGameObject("Racer");
        return FigureBuilder::Build(scene, racer->transform(), design, body, nullptr);
    }
    Scene scene;
    std::shared_ptr<Material> body = Material::Create(ShaderKind::Lit, Color(1), "Shirt");
};

TEST_F(FigureBuilderTest, EveryDesignHasEachJointAndStandsOnItsFeet) {
    std::vector<FigureDesign> designs = FigureDesign::Standard();
    ASSERT_EQ(designs.size(), 4u);
    for (const FigureDesign& special : FigureDesign::Special()) designs.push_back(special);
    for (const FigureDesign& design : designs) {
        SCOPED_TRACE(design.name);
        GameObject* model = Build(design);
        for (int j = 0; j < JointCount; ++j)
            EXPECT_NE(FindJoint(model->transform(), JointName(static_cast<Joint>(j))), nullptr)
                << JointName(static_cast<Joint>(j));
        const auto [low, high] = HeightRange(model);
        EXPECT_NEAR(low, 0, 0.02f);
        // A design of height 1 should stand 1.8 tall. The margin of 0.15 leaves room for
        // differences at the top of the head.
        EXPECT_NEAR(high, 1.8f * design.height, 0.15f);
        EXPECT_NE(model->GetComponent<Animator>(), nullptr);
    }
}

TEST_F(FigureBuilderTest, TheBodyMaterialDressesTorsoAndSleevesAndCanBeSwapped) {
    GameObject* model = Build(FigureDesign::Standard().front());
    auto* skinned = model->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->partCount(), 3);  // torso and two sleeves
    auto other = Material::Create(ShaderKind::Lit, Color(1, 0, 0, 1), "Other");
    skinned->SetMaterial(other);
    int dressed = 0;
    // Each match adds one. A total of 3 also shows that the other parts kept their own materials.
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>()) dressed += r->material == other;
    EXPECT_EQ(dressed, 3);
}

TEST_F(FigureBuilderTest, APoseTurnsTheLimbsAboutTheirJoints) {
    GameObject* model = Build(FigureDesign::Standard().front());
    Transform* lowerLeg = FindJoint(model->transform(), "LowerLeg.L");
    Transform* upperLeg = FindJoint(model->transform(), "UpperLeg.L");
    // Copied before the turn, because the lower leg moves as soon as its parent is rotated.
    const glm::vec3 knee = lowerLeg->position();
    // A negative x swings a hanging limb forward (+z), as the clips expect.
    upperLeg->SetLocalEulerAngles({-90, 0, 0});
    // After a quarter turn the thigh lies level, so the knee is as high as the hip.
    EXPECT_NEAR(lowerLeg->position().y, upperLeg->position().y, 1e-4f);
    // Checks the direction as well: a turn the wrong way would also bring the knee level, but
    // behind the body.
    EXPECT_GT(lowerLeg->position().z, knee.z + 0.3f);
}

}  // namespace
}  // namespace hopline
