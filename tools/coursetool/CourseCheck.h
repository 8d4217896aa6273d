#pragma once
#include <vector>

#include "CourseProblem.h"

namespace hopline {

struct CourseDefinition;

// What a loader cannot see in a course that reads well: whether a racer can get from the start to the finish,
// whether the AI's jump volumes lie on its way, and whether solid blocks were left inside each other.
class CourseCheck {
public:
    // How far from the way a volume may lie: a swing's release volume sits above the running racers' heads.
    static constexpr float NearTheWay = 4.0f;
    // Blocks may share a face or sink this deep into each other where they meet.
    static constexpr float OverlapAllowed = 0.05f;

    static std::vector<CourseProblem> Run(const CourseDefinition& course);

private:
    static void CheckTheWay(const CourseDefinition& course, std::vector<CourseProblem>& problems);
    static void CheckOverlaps(const CourseDefinition& course, std::vector<CourseProblem>& problems);
};

}  // namespace hopline
