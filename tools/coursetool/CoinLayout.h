#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace hopline {

struct CourseCoinPath;

// Where the coins of one path lie: along its points joined by straight lines, one every `coinDisance`.
std::vector<glm::vec3> CoinsAlong(const CourseCoinPath& path);

}  // namespace hopline
