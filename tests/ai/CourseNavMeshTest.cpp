#include <gtest/gtest.h>

#include <string>

#include "ai/CourseNavMesh.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"

namespace hopline {
namespace {

TEST(CourseNavMeshTest, EveryStarterCourseLeadsFromItsStartToItsLine) {
    for (const auto& course : CourseLoader::LoadFolder(std::string(HOPLINE_SOURCE_DIR) + "/data/courses")) {
        auto mesh = CourseNavMesh::Build(*course);
        ASSERT_TRUE(mesh) << course->name << ": " << mesh.Error();
        const platform::NavPath path =
            (*mesh)->FindPath(course->startPosition, course->finish.box.position, {2, 5, 2});
        ASSERT_FALSE(path.corners.empty()) << course->name;
        EXPECT_EQ(path.status, platform::NavPathStatus::Complete)
            << course->name << ": the way stops at x = " << path.corners.back().x << ", y = " << path.corners.back().y;
        EXPECT_EQ((*mesh)->ConnectedLinkCount(), static_cast<int>(course->navLinks.size())) << course->name;
    }
}

}  // namespace
}  // namespace hopline
