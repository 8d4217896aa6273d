/*
 * Checks the generated primitive shapes by their geometry alone, without drawing. A table of
 * shapes runs through shared tests of winding, normals and extents, and separate tests cover how
 * pictures lie on the surfaces and what a too short capsule becomes. The renderer relies on these
 * properties, so a change to vertex order or texture coordinates should show up here first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace hopline::platform {
namespace {

struct Primitive {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    // For the capsule this includes the round ends: radius 0.5 and height 3 give 1 by 3 by 1, not
    // a height of 4.
    glm::vec3 size;  // full extents
};

class MeshPrimitives : public testing::TestWithParam<Primitive> {};

// Culling and lighting both rely on every triangle winding counter-clockwise seen from outside, with the
// stored normals pointing out.
TEST_P(MeshPrimitives, TrianglesFaceOutwardAlongTheirNormals) {
    const auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    int facing = 0;
    int counted = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        // Access through at() turns an index beyond the vertex list into an exception instead of a
        // read outside it.
        const Vertex& a = mesh->vertices.at(mesh->indices[i]);
        const Vertex& b = mesh->vertices.at(mesh->indices[i + 1]);
        const Vertex& c = mesh->vertices.at(mesh->indices[i + 2]);
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area, so a length near zero means a triangle with no face
        // to judge.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // the poles' collapsed triangles
        ++counted;
        // The sum of the three normals serves as their average, since only the sign of the dot
        // product matters.
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0) ++facing;
    }
    // Without this, a mesh made only of collapsed triangles would pass with 0 equal to 0.
    EXPECT_GT(counted, 0);
    EXPECT_EQ(facing, counted);
    for (const Vertex& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

TEST_P(MeshPrimitives, ExtentsAreTheSizeAskedForCentredOnTheOrigin) {
    const auto mesh = GetParam().make();
    // A shape centred on the origin reaches half its size each way: the 2 by 3 by 4 box runs from
    // (-1, -1.5, -2) to (1, 1.5, 2).
    const glm::vec3 half = GetParam().size / 2.0f;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->boundsMax(), half, 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->boundsMin(), -half, 1e-4f)));
}

INSTANTIATE_TEST_SUITE_P(Render, MeshPrimitives,
                         testing::Values(Primitive{"Box",
                                                   [] {
                                                       return Mesh::Box({2, 3, 4});
                                                   },
                                                   {2, 3, 4}},
                                         Primitive{"Capsule", [] { return Mesh::Capsule(0.5f, 3, 16); }, {1, 3, 1}},
                                         Primitive{"Cylinder", [] { return Mesh::Cylinder(0.5f, 2, 16); }, {1, 2, 1}},
                                         Primitive{"Sphere", [] { return Mesh::Sphere(1.5f, 16); }, {3, 3, 3}},
                                         Primitive{"Plane",
                                                   [] {
                                                       return Mesh::Plane({4, 2});
                                                   },
                                                   {4, 2, 0}}),
                         [](const testing::TestParamInfo<Primitive>& info) { return info.param.name; });

TEST(Mesh, PlaneFacesTheCameraWithItsPictureUpright) {
    const auto plane = Mesh::Plane({2, 2});
    for (const Vertex& v : plane->vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
        // u runs with x and v with y, so (0, 0) is the bottom-left.
        EXPECT_FLOAT_EQ(v.uv.x, (v.position.x + 1) / 2);
        // On this plane of size 2, y = -1 gives v = 0 and y = 1 gives v = 1; a flipped picture
        // would swap them.
        EXPECT_FLOAT_EQ(v.uv.y, (v.position.y + 1) / 2);
    }
}

// A t-shirt picture is centred on the chest: u = 0.5 faces forward (+z) and the seam is behind.
TEST(Mesh, RoundShapesWrapTheirPictureWithItsCentreToTheFront) {
    // The segment count is left at its default, so the front vertex has to exist for that count
    // too.
    for (const auto& mesh : {Mesh::Capsule(0.5f, 2), Mesh::Cylinder(0.5f, 2), Mesh::Sphere(0.5f)}) {
        // The vertex furthest along +z among those whose normal is level. The level normal rules
        // out caps and poles, where u says little about the direction faced.
        const Vertex* front = nullptr;
        for (const Vertex& v : mesh->vertices)
            if (std::abs(v.normal.y) < 1e-3f && (!front || v.position.z > front->position.z)) front = &v;
        ASSERT_NE(front, nullptr);
        EXPECT_NEAR(front->uv.x, 0.5f, 1e-4f);
    }
}

TEST(Mesh, CapsuleShorterThanItsDiameterBecomesASphere) {
    // A height of 0.2 is less than the two half-sphere ends need, so the radius decides and the
    // shape reaches 0.5 up and down, not 0.1.
    const auto capsule = Mesh::Capsule(0.5f, 0.2f);
    EXPECT_NEAR(capsule->boundsMax().y, 0.5f, 1e-4f);
    EXPECT_NEAR(capsule->boundsMin().y, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace hopline::platform
