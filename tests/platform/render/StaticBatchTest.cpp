/*
 * Checks how StaticBatch merges the meshes of static renderers and when it rebuilds them. The
 * fixture places unit boxes in a scene and collects their renderers in a list, which the tests
 * pass to Update. Update's result tells whether the merge was rebuilt, and parts() then holds the
 * merged meshes. Repeated calls on the same batch matter, since it compares the list with what it
 * saw before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

class StaticBatchTest : public testing::Test {
protected:
    MeshRenderer* Block(glm::vec3 at, const std::shared_ptr<Material>& material) {
        GameObject* object = scene.CreateGameObject("Block");
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<MeshRenderer>(Mesh::Box(), material);
        renderers.push_back(renderer);
        return renderer;
    }
    // The result is a reference, so a missing material has no value to stand for it; the throw
    // makes the running test fail with the material's name.
    const StaticBatch::Part& PartOf(const std::shared_ptr<Material>& material) const {
        for (const StaticBatch::Part& part : batch.parts())
            if (part.material == material) return part;
        throw std::runtime_error("no part in " + material->name);
    }

    Scene scene;
    StaticBatch batch;
    // Kept in the order the blocks were added, so pop_back drops the newest one.
    std::vector<const MeshRenderer*> renderers;
    std::shared_ptr<Material> rock = Material::Create(ShaderKind::Lit, Color(0.6f, 0.4f, 0.3f, 1), "Rock");
    std::shared_ptr<Material> turf = Material::Create(ShaderKind::Lit, Color(0.4f, 0.8f, 0.3f, 1), "Turf");
};

// Blocks of one material become one mesh in world space; the material stays the shared one, so a theme that
// recolours it recolours the merged blocks.
TEST_F(StaticBatchTest, MergesBlocksOfOneMaterialInWorldSpace) {
    Block({0, 0, 0}, rock);
    Block({10, 0, 0}, rock);
    Block({0, 5, 0}, turf);
    ASSERT_TRUE(batch.Update(renderers));
    ASSERT_EQ(batch.parts().size(), 2u);
    const StaticBatch::Part& rocks = PartOf(rock);
    EXPECT_EQ(rocks.mesh->vertices.size(), 2 * Mesh::Box()->vertices.size());
    // Unit boxes at x = 0 and x = 10 reach from -0.5 to 10.5, whose middle is the centre x = 5.
    EXPECT_EQ(rocks.mesh->boundsMin(), glm::vec3(-0.5f));
    EXPECT_EQ(rocks.mesh->boundsMax(), glm::vec3(10.5f, 0.5f, 0.5f));
    EXPECT_EQ(rocks.centre, glm::vec3(5, 0, 0));
    // The second block's triangles point at its own vertices.
    EXPECT_EQ(*std::max_element(rocks.mesh->indices.begin(), rocks.mesh->indices.end()),
              rocks.mesh->vertices.size() - 1);
    EXPECT_EQ(PartOf(turf).centre, glm::vec3(0, 5, 0));
}

TEST_F(StaticBatchTest, KeepsTheMergeUntilABlockMovesOrChanges) {
    MeshRenderer* first = Block({0, 0, 0}, rock);
    Block({10, 0, 0}, rock);
    ASSERT_TRUE(batch.Update(renderers));
    const auto merged = batch.parts().front().mesh;
    // Nothing changed, so Update reports false and the very same mesh stays in place.
    EXPECT_FALSE(batch.Update(renderers));
    EXPECT_EQ(batch.parts().front().mesh, merged);

    first->transform()->SetPosition({-4, 0, 0});
    ASSERT_TRUE(batch.Update(renderers));
    EXPECT_EQ(batch.parts().front().mesh->boundsMin().x, -4.5f);

    // A box of size 3 around x = -4 reaches down to -4 - 1.5 = -5.5.
    first->mesh = Mesh::Box(glm::vec3(3));
    ASSERT_TRUE(batch.Update(renderers));
    EXPECT_EQ(batch.parts().front().mesh->boundsMin().x, -5.5f);

    // The blocks still share a material but now differ in receiving shadows, so they can't share a
    // part.
    first->receiveShadows = false;
    ASSERT_TRUE(batch.Update(renderers));
    EXPECT_EQ(batch.parts().size(), 2u);

    renderers.pop_back();
    EXPECT_TRUE(batch.Update(renderers));
    // Emptying the list counts as a change too, and it leaves no parts behind.
    renderers.clear();
    EXPECT_TRUE(batch.Update(renderers));
    EXPECT_TRUE(batch.parts().empty());
}

}  // namespace
}  // namespace hopline::platform
