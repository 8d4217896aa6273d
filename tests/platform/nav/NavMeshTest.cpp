#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/PathLength.h"

namespace hopline::platform {
namespace {

const glm::vec3 kExtents(1.0f, 3.0f, 2.0f);
constexpr float kDepth = 2.0f;

// A side-view platform: its top at `top`, from x0 to x1, one unit thick, lying at z = 0.
void AddPlatform(NavMeshGeometry& g, float x0, float x1, float top) {
    g.AddBox({(x0 + x1) * 0.5f, top - 0.5f, 0}, {x1 - x0, 1.0f, 0.5f}, glm::quat(1, 0, 0, 0), kDepth);
}

std::shared_ptr<NavMesh> Build(const NavMeshGeometry& g) {
    auto mesh = NavMesh::Build(g, NavMeshSettings{});
    EXPECT_TRUE(mesh.HasValue()) << mesh.Error();
    return mesh.HasValue() ? *mesh : nullptr;
}

TEST(NavMeshTest, FlatStripGivesAStraightPathAlongX) {
    NavMeshGeometry g;
    AddPlatform(g, 0, 40, 0);
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolygonCount(), 0);
    const NavPath path = mesh->FindPath({2, 1, 0}, {38, 1, 0}, kExtents);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.front().x, 2, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 38, 0.01f);
    EXPECT_NEAR(path.corners.back().y, 0, 0.2f);
    EXPECT_NEAR(PathLength(path.corners), 36, 0.3f);
}

TEST(NavMeshTest, GapIsCrossedOnlyByALink) {
    NavMeshGeometry bare;
    AddPlatform(bare, 0, 10, 0);
    AddPlatform(bare, 14, 24, 0);
    auto noLink = Build(bare);
    ASSERT_TRUE(noLink);
    const NavPath partial = noLink->FindPath({2, 1, 0}, {22, 1, 0}, kExtents);
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    EXPECT_LT(partial.corners.back().x, 10.1f);

    NavMeshGeometry linked = bare;
    // The link ends are given at a racer's height; they are moved onto the platform tops.
    linked.AddLink({{9.5f, 1, 0}, {14.5f, 1, 0}, 0.8f, false});
    auto mesh = Build(linked);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->ConnectedLinkCount(), 1);
    const NavPath path = mesh->FindPath({2, 1, 0}, {22, 1, 0}, kExtents);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.corners.back().x, 22, 0.01f);
    EXPECT_NEAR(PathLength(path.corners), 20, 0.5f);
    // A one-way link is not walked back.
    EXPECT_EQ(mesh->FindPath({22, 1, 0}, {2, 1, 0}, kExtents).status, NavPathStatus::Partial);
}

TEST(NavMeshTest, WallTopIsReachedThroughAClimbLink) {
    NavMeshGeometry g;
    AddPlatform(g, 0, 10, 0);
    AddPlatform(g, 10, 20, 6);  // a block six units high: its top is a separate ledge
    g.AddLink({{9.5f, 0, 0}, {10.5f, 6, 0}, 0.8f, false});
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    const NavPath path = mesh->FindPath({2, 1, 0}, {18, 7, 0}, kExtents);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.corners.back().y, 6, 0.2f);
    // Up the wall counts: the length is more than the run along x.
    EXPECT_GT(PathLength(path.corners), 16 + 4);
}

TEST(NavMeshTest, RampIsWalkedWithoutALink) {
    NavMeshGeometry g;
    AddPlatform(g, 0, 10, 0);
    // A ramp 10 units long at 20 degrees from x = 10 up to about y = 3.4, then a platform at its top.
    const float angle = glm::radians(20.0f);
    const glm::quat tilt = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    const glm::vec3 mid(10 + 5 * std::cos(angle), 5 * std::sin(angle), 0);
    g.AddBox(mid + tilt * glm::vec3(0, -0.5f, 0), {10, 1, 0.5f}, tilt, kDepth);
    const float top = 10 * std::sin(angle);
    AddPlatform(g, 10 + 10 * std::cos(angle), 30, top);
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    const NavPath path = mesh->FindPath({2, 1, 0}, {28, top + 1, 0}, kExtents);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
}

TEST(NavMeshTest, BadInputIsRefusedOrDropped) {
    EXPECT_FALSE(NavMesh::Build(NavMeshGeometry{}, NavMeshSettings{}).HasValue());

    NavMeshGeometry g;
    AddPlatform(g, 0, 10, 0);
    g.AddLink({{5, 0, 0}, {60, 30, 0}, 0.5f, false});  // ends far from any surface
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->ConnectedLinkCount(), 0);
}

TEST(NavMeshTest, AFarOrHugeBlockIsRefusedBeforeTheGridIsAllocated) {
    NavMeshGeometry far;
    AddPlatform(far, 0, 40, 0);
    AddPlatform(far, 50000, 50004, 0);
    NavMeshGeometry farther;
    AddPlatform(farther, 0, 40, 0);
    AddPlatform(farther, 1e7f, 1e7f + 4, 0);
    NavMeshGeometry deep;
    deep.AddBox({0, 0, 0}, {4000, 1, 4000});
    NavMeshGeometry tall;
    AddPlatform(tall, 0, 40, 0);
    AddPlatform(tall, 0, 40, 1000);
    NavMeshGeometry huge;
    huge.AddBox({0, 0, 0}, {3e38f, 1, 1});
    for (const NavMeshGeometry* g : {&far, &farther, &deep, &tall, &huge}) {
        auto mesh = NavMesh::Build(*g, NavMeshSettings{});
        ASSERT_FALSE(mesh);
        EXPECT_NE(mesh.Error().find("navigation cells"), std::string::npos) << mesh.Error();
    }
}

TEST(NavMeshCacheTest, TheSameGeometryGetsTheSameMeshAndAnyChangeANewOne) {
    NavMeshCache::Clear();
    NavMeshGeometry strip;
    AddPlatform(strip, 0, 40, 0);
    NavMeshGeometry longer;
    AddPlatform(longer, 0, 41, 0);
    NavMeshSettings finer;
    finer.cellSize = 0.1f;
    auto first = NavMeshCache::Get(strip, NavMeshSettings{});
    ASSERT_TRUE(first.HasValue()) << first.Error();
    auto again = NavMeshCache::Get(strip, NavMeshSettings{});
    ASSERT_TRUE(again.HasValue());
    EXPECT_EQ(*again, *first);
    for (auto other : {NavMeshCache::Get(longer, NavMeshSettings{}), NavMeshCache::Get(strip, finer)}) {
        ASSERT_TRUE(other.HasValue());
        EXPECT_NE(*other, *first);
    }
    EXPECT_FALSE(NavMeshCache::Get(NavMeshGeometry{}, NavMeshSettings{}).HasValue());
    EXPECT_EQ(NavMeshCache::Size(), 3u) << "a failed build is not kept";
    // A path on the shared mesh is the one a fresh mesh gives.
    const NavPath shared = (*again)->FindPath({2, 1, 0}, {38, 1, 0}, kExtents);
    const NavPath fresh = Build(strip)->FindPath({2, 1, 0}, {38, 1, 0}, kExtents);
    EXPECT_EQ(shared.corners, fresh.corners);
    NavMeshCache::Clear();
}

TEST(NavMeshAgentTest, WarpRequestAndCorners) {
    NavMeshGeometry g;
    AddPlatform(g, 0, 30, 0);
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    NavMeshAgent agent;
    EXPECT_FALSE(agent.Warp({5, 1, 0}));  // no mesh yet
    agent.SetNavMesh(mesh);

    EXPECT_FALSE(agent.Warp({5, 20, 0}));  // far above the strip
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({25, 1, 0}));
    EXPECT_FALSE(agent.hasPath());

    ASSERT_TRUE(agent.Warp({5, 1.2f, 0}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.position().y, 0, 0.2f);
    EXPECT_FALSE(agent.SetDestination({25, 30, 0}));  // nowhere near the mesh

    ASSERT_TRUE(agent.SetDestination({25, 1, 0}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(PathLength(agent.corners()), 20, 0.3f);

    // Warping again drops the old path.
    agent.Warp({10, 1, 0});
    EXPECT_FALSE(agent.hasPath());
}

// The probe asks for the same destination over and over; the way it finds follows a new destination, new extents
// and a new mesh all the same, and is the way the mesh itself gives.
TEST(NavMeshAgentTest, TheWayFollowsAChangedDestinationExtentsOrMesh) {
    NavMeshGeometry g;
    AddPlatform(g, 0, 30, 0);
    auto mesh = Build(g);
    NavMeshGeometry longer;
    AddPlatform(longer, 0, 50, 0);
    auto longMesh = Build(longer);
    ASSERT_TRUE(mesh && longMesh);
    NavMeshAgent agent;
    agent.SetNavMesh(mesh);
    const auto wayTo = [&agent](const glm::vec3& destination) {
        agent.Warp({5, 1, 0});
        return agent.SetDestination(destination) ? PathLength(agent.corners()) : -1.0f;
    };
    EXPECT_NEAR(wayTo({25, 1, 0}), 20, 0.3f);
    EXPECT_NEAR(wayTo({25, 1, 0}), 20, 0.3f);
    EXPECT_EQ(agent.corners(), mesh->FindPath(agent.position(), {25, 1, 0}, agent.sampleExtents).corners);
    EXPECT_NEAR(wayTo({15, 1, 0}), 10, 0.3f);
    // Out at x = 40 the short strip is out of reach of the extents; wider ones reach its end.
    EXPECT_FALSE(wayTo({40, 1, 0}) >= 0);
    agent.sampleExtents.x = 12;
    EXPECT_NEAR(wayTo({40, 1, 0}), 24.4f, 0.3f) << "the strip's end, kept clear of its edge";
    agent.sampleExtents.x = 2;
    EXPECT_FALSE(wayTo({40, 1, 0}) >= 0);
    agent.SetNavMesh(longMesh);
    EXPECT_NEAR(wayTo({40, 1, 0}), 35, 0.3f);
}

TEST(PathLengthTest, SumsTheSegments) {
    EXPECT_EQ(PathLength({}), 0);
    EXPECT_EQ(PathLength({{1, 2, 3}}), 0);
    EXPECT_FLOAT_EQ(PathLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
}

}  // namespace
}  // namespace hopline::platform
