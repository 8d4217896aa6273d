#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace hopline::platform {

// The length of a polyline: the sum of the distances between consecutive points (0 for fewer than two).
float PathLength(const std::vector<glm::vec3>& points);

}  // namespace hopline::platform
