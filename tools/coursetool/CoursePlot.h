#pragma once
#include <string>
#include <vector>

#include "FlightPaths.h"

namespace hopline {

struct CourseDefinition;

// The course seen from the side as an SVG picture, to scale: blocks and elements with their labels, the start and
// the finish, the AI trigger volumes, the navigation links and the given flight paths.
class CoursePlot {
public:
    static std::string Svg(const CourseDefinition& course, const std::vector<FlightPath>& flights);
};

}  // namespace hopline
