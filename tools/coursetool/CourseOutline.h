#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace hopline {

struct CourseBox;

// A course box seen from the side: the four corners of its face in the x-y plane, turned as the box is.
class CourseOutline {
public:
    explicit CourseOutline(const CourseBox& box);

    const std::array<glm::vec2, 4>& corners() const { return _corners; }
    // How deep the two outlines reach into each other; 0 or less when they only touch or lie apart.
    float Overlap(const CourseOutline& other) const;
    // The distance from the outline to the nearest point of the polyline; 0 when they cross.
    float DistanceTo(const std::vector<glm::vec3>& polyline) const;

private:
    std::array<glm::vec2, 4> _corners;
};

}  // namespace hopline
