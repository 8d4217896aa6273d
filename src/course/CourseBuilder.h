#pragma once
#include <functional>

namespace hopline::platform {
class GameObject;
class Scene;
}  // namespace hopline::platform

namespace hopline {

class Level;
struct CourseDefinition;

// Builds a fresh copy of a course in the scene: the ground, the elements, the finish line, the marker and AI
// volumes, the coin layouts and the props. The copy is put together under an inactive root and switched on when
// complete, so every element wakes with its settings in place.
class CourseBuilder {
public:
    // Adds what the computer racers need (navigation, direction arrows) under the root before it wakes; the race
    // manager hands it in, so the course itself knows nothing of the AI.
    using AddNavigation = std::function<void(platform::GameObject& courseRoot)>;

    static Level* Instantiate(const CourseDefinition& course, platform::Scene& scene,
                              const AddNavigation& addNavigation = {});
};

}  // namespace hopline
