#pragma once

namespace hopline::platform {
class Scene;
}

namespace hopline {

class Level;
struct CourseDefinition;

// Builds a fresh copy of a course in the scene: the ground, the elements, the finish line, the marker and AI
// volumes, the coin layouts and the props. The copy is put together under an inactive root and switched on when
// complete, so every element wakes with its settings in place.
class CourseBuilder {
public:
    static Level* Instantiate(const CourseDefinition& course, platform::Scene& scene);
};

}  // namespace hopline
