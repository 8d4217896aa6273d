#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "CourseProblem.h"

namespace hopline {

struct CourseDefinition;
namespace platform {
class NavMesh;
}

// What a loader cannot see in a course that reads well: whether a racer can get from the start to the finish,
// whether the AI's jump volumes lie on its way, whether solid blocks were left inside each other, and whether the
// gadgets and coins lie where racers pass.
class CourseCheck {
public:
    // How far from the way a volume may lie: a swing's release volume sits above the running racers' heads.
    static constexpr float NearTheWay = 4.0f;
    // Blocks may share a face or sink this deep into each other where they meet.
    static constexpr float OverlapAllowed = 0.05f;
    // The half size of the box in which a point looks for the mesh under it.
    static constexpr glm::vec3 SampleExtents{2, 5, 2};

    static std::vector<CourseProblem> Run(const CourseDefinition& course);

private:
    // The way found from the start towards the finish, as far as it goes.
    static std::vector<glm::vec3> CheckTheWay(const CourseDefinition& course, const platform::NavMesh& mesh,
                                              std::vector<CourseProblem>& problems);
    static void CheckOverlaps(const CourseDefinition& course, std::vector<CourseProblem>& problems);
};

}  // namespace hopline
