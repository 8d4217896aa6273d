/*
 * Checks a loaded course by building its navigation mesh, finding the way from start to finish,
 * and measuring triggers, solid blocks and reach against the result. Run ties the steps together
 * and each one appends to the same list of problems. The way found first is handed on to the reach
 * check, so the order matters.
 */
#include "CourseCheck.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "CourseOutline.h"
#include "PathReach.h"
#include "ai/CourseNavMesh.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/CourseDefinition.h"

namespace hopline {
namespace {

struct Block {
    std::string label;
    CourseOutline outline;
};

// The static blocks, and apart from them the solid elements: a ramp's or a slide's ends sink into the ground they
// join on purpose, so an element is only checked against the other elements.
std::pair<std::vector<Block>, std::vector<Block>> SolidBlocks(const CourseDefinition& course) {
    std::vector<Block> geometry, elements;
    for (std::size_t i = 0; i < course.geometry.size(); ++i)
        geometry.push_back({"geometry " + std::to_string(i), CourseOutline(course.geometry[i].box)});
    for (const CourseElement& element : course.elements)
        if (element.solid) elements.push_back({element.label, CourseOutline(element.box)});
    return {geometry, elements};
}

// Compares each pair once and reports it under the earlier block. A depth of 0.05 passes, while
// 0.3 is reported as "0.30 units".
void CheckPairs(const std::vector<Block>& blocks, std::vector<CourseProblem>& problems) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t k = i + 1; k < blocks.size(); ++k) {
            const float depth = blocks[i].outline.Overlap(blocks[k].outline);
            if (depth > CourseCheck::OverlapAllowed)
                problems.push_back(
                    {blocks[i].label, fmt::format("overlaps {} by {:.2f} units", blocks[k].label, depth)});
        }
    }
}

}  // namespace

std::vector<CourseProblem> CourseCheck::Run(const CourseDefinition& course) {
    std::vector<CourseProblem> problems;
    auto mesh = CourseNavMesh::Build(course);
    if (!mesh) problems.push_back({"course", "no navigation mesh: " + mesh.Error()});
    // Without a mesh the way stays empty and only the overlaps are still checked, as they need
    // nothing but the boxes.
    const std::vector<glm::vec3> way = mesh ? CheckTheWay(course, **mesh, problems) : std::vector<glm::vec3>{};
    CheckOverlaps(course, problems);
    if (!mesh) return problems;
    PhysicsSimulationScene copy(course);
    PathReach(copy, course, **mesh, way).Check(problems);
    return problems;
}

std::vector<glm::vec3> CourseCheck::CheckTheWay(const CourseDefinition& course, const platform::NavMesh& mesh,
                                                std::vector<CourseProblem>& problems) {
    const platform::NavPath path =
        mesh.FindPath(course.startPosition, course.finish.box.position, CourseCheck::SampleExtents);
    // An incomplete way is reported with the place where it stops, and the triggers are skipped:
    // those beyond that point would all seem far off. The corners found are still returned for the
    // reach check.
    if (path.status != platform::NavPathStatus::Complete) {
        const std::string end = path.corners.empty() ? "the start is off the mesh"
                                                     : fmt::format("the way stops at x = {:.1f}, y = {:.1f}",
                                                                   path.corners.back().x, path.corners.back().y);
        problems.push_back(
            {"finish", "cannot be reached from the start along the navigation mesh and its links: " + end});
        return path.corners;
    }
    for (const CourseAITrigger& trigger : course.aiTriggers) {
        // The distance is taken from the trigger's box, not its centre, so a large volume may have
        // its centre further away than NearTheWay.
        const float off = CourseOutline(trigger.box).DistanceTo(path.corners);
        if (off > NearTheWay)
            problems.push_back({trigger.label, fmt::format("lies {:.1f} units off the way from the start to the finish "
                                                           "(at x = {:.1f}, y = {:.1f})",
                                                           off, trigger.box.position.x, trigger.box.position.y)});
    }
    return path.corners;
}

void CourseCheck::CheckOverlaps(const CourseDefinition& course, std::vector<CourseProblem>& problems) {
    // The two lists are checked separately, so an element sunk into a static block is not
    // reported.
    const auto [geometry, elements] = SolidBlocks(course);
    CheckPairs(geometry, problems);
    CheckPairs(elements, problems);
}

}  // namespace hopline
