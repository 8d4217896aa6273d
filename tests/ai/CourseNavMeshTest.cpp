#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/CourseNavMesh.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"
#include "platform/nav/PathLength.h"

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

}  // namespace
}  // namespace hopline
