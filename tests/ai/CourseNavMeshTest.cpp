#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/CourseNavMesh.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/PathLength.h"
#include "support/NavMeshAnswers.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

TEST(CourseNavMeshTest, EveryStarterCourseLeadsFromItsStartToItsLine) {
    for (const auto& course : CourseLoader::LoadFolder(std::string(HOPLINE_SOURCE_DIR) + "/data/courses")) {
        auto mesh = CourseNavMesh::Build(*course);
        ASSERT_TRUE(mesh) << course->name << ": " << mesh.Error();
        const platform::NavPath path = (*mesh)->FindPath(course->startPosition, course->finish.box.position, {2, 5, 2});
        ASSERT_FALSE(path.corners.empty()) << course->name;
        EXPECT_EQ(path.status, platform::NavPathStatus::Complete)
            << course->name << ": the way stops at x = " << path.corners.back().x << ", y = " << path.corners.back().y;
        EXPECT_EQ((*mesh)->ConnectedLinkCount(), static_cast<int>(course->navLinks.size())) << course->name;
    }
}

bool HasGadgets(const CourseDefinition& course) {
    return std::any_of(course.elements.begin(), course.elements.end(), [](const CourseElement& e) {
        return e.type == "Swing" || e.type == "Zipline" || e.type == "LadderPlatform" || e.type == "PolePlatform" ||
               e.type == "Rope" || e.type == "AirBootsPlatform";
    });
}

// On the gadget courses every link crosses a gadget, and a racer riding it is between the link's ends: the way
// left to the line shrinks as it goes, so its live rank follows it across.
TEST(CourseNavMeshTest, TheWayLeftShrinksAcrossEveryGadget) {
    const glm::vec3 extents{2, 4, 2};
    const glm::vec3 racerHeight{0, 0.9f, 0};
    for (const auto& course : CourseLoader::LoadFolder(std::string(HOPLINE_SOURCE_DIR) + "/data/courses")) {
        if (!HasGadgets(*course)) continue;
        auto mesh = CourseNavMesh::Build(*course);
        ASSERT_TRUE(mesh) << course->name;
        const glm::vec3 line = course->finish.box.position;
        auto left = [&](const glm::vec3& at) {
            const platform::NavPath path = (*mesh)->FindPath(at + racerHeight, line, extents);
            EXPECT_EQ(path.status, platform::NavPathStatus::Complete) << course->name << " at x = " << at.x;
            return platform::PathLength(path.corners);
        };
        for (const CourseNavLink& link : course->navLinks) {
            const float from = left(link.from);
            const float middle = left((link.from + link.to) * 0.5f);
            const float to = left(link.to);
            // Half way a racer may be taken for the nearer ground, a step either side.
            EXPECT_LE(middle, from + 0.25f) << course->name << " at x = " << link.from.x;
            EXPECT_LE(to, middle + 0.25f) << course->name << " at x = " << link.from.x;
            EXPECT_LT(to, from) << course->name << " at x = " << link.from.x;
        }
    }
}

// Where a query may start on a course: a grid over its whole box, a step apart, with its start, line and link ends.
std::vector<glm::vec3> ProbePoints(const CourseDefinition& course, const platform::NavMeshGeometry& geometry) {
    std::vector<glm::vec3> points{course.startPosition, course.finish.box.position};
    for (const CourseNavLink& link : course.navLinks) points.insert(points.end(), {link.from, link.to});
    const glm::vec3 lo = geometry.BoundsMin();
    const glm::vec3 hi = geometry.BoundsMax();
    for (float x = lo.x; x <= hi.x; x += 1.0f)
        for (float y = lo.y; y <= hi.y + 2; y += 1.5f) points.push_back({x, y, 0.3f});
    return points;
}

// A mesh stored by one run and loaded by the next answers every query bit for bit as a mesh built afresh.
TEST(CourseNavMeshTest, AStoredCourseMeshAnswersExactlyAsABuiltOne) {
    test::TempDirectory store;
    platform::NavMeshCache::Clear();
    platform::NavMeshCache::UseStore(store.Path());
    const glm::vec3 extents{2, 4, 2};
    int linked = 0;
    const auto courses = CourseLoader::LoadFolder(std::string(HOPLINE_SOURCE_DIR) + "/data/courses");
    for (const auto& course : courses) {
        const platform::NavMeshGeometry geometry = CourseNavMesh::Geometry(*course);
        auto fresh = platform::NavMesh::Build(geometry, CourseNavMesh::Settings());
        ASSERT_TRUE(fresh) << course->name << ": " << fresh.Error();
        auto stored = CourseNavMesh::Build(*course);
        platform::NavMeshCache::Clear();
        auto loaded = CourseNavMesh::Build(*course);
        ASSERT_TRUE(stored && loaded) << course->name;
        EXPECT_NE(*loaded, *stored) << course->name << ": not kept in memory but loaded";
        const std::vector<glm::vec3> points = ProbePoints(*course, geometry);
        const std::vector<glm::vec3> targets(points.begin(), points.begin() + 2 + 2 * course->navLinks.size());
        EXPECT_EQ(test::NavMeshAnswers(**loaded, points, targets, extents),
                  test::NavMeshAnswers(**fresh, points, targets, extents))
            << course->name;
        linked += (*loaded)->ConnectedLinkCount() > 0;
    }
    EXPECT_GT(linked, 0) << "at least one course crosses a link";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.Path()), {}),
              static_cast<std::ptrdiff_t>(courses.size()));
    platform::NavMeshCache::UseStore(std::nullopt);
    platform::NavMeshCache::Clear();
}

}  // namespace
}  // namespace hopline
