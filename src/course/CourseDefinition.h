#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "course/ArrowDirection.h"

namespace hopline::platform {
class GameObject;
}

namespace hopline {

// A box in the course plane: its centre, its full size and its Euler angles in degrees.
struct CourseBox {
    glm::vec3 position{0};
    glm::vec3 size{1};
    glm::vec3 rotation{0};
};

// How a piece of static geometry is drawn: a walkable top or the side of a wall.
enum class SurfaceLook { Ground, Side };

struct CourseGeometry {
    CourseBox box;
    SurfaceLook look = SurfaceLook::Ground;
};

// One course element: a box on the course (solid or a trigger volume) and the setter that gives its object
// the element's component with the authored settings.
struct CourseElement {
    std::string type;
    // "Trampoline 3": the element's type and its place in the file, used to name its object.
    std::string label;
    CourseBox box;
    bool solid = false;
    std::function<void(platform::GameObject&)> attach;
};

struct CourseFinish {
    CourseBox box;
    glm::vec3 finishDirection{1, 0, 0};
    bool isTeleportFinish = false;
    glm::vec3 teleportPosition{0};
    glm::vec3 teleportDirection{1, 0, 0};
};

// A "RootMotion" marker: a scripted climb starts where a racer enters one; an end marker is where the climb's
// watch ends it, and racer bodies pass it without a contact.
struct CourseRootMotion {
    CourseBox box;
    bool end = false;
};

// An AI trigger volume; `attach` gives it its jump hint, or is empty for a volume without one.
struct CourseAITrigger {
    std::string label;
    CourseBox box;
    std::function<void(platform::GameObject&)> attach;
};

// The coin path types by number: type1, type2, type3.
struct CourseCoinPath {
    int coinType = 0;
    float coinDisance = 1;
    std::vector<glm::vec3> points;
};

enum class PropShape { Box, Cylinder, Sphere };

struct CourseProp {
    PropShape shape = PropShape::Box;
    CourseBox box;
    glm::vec4 color{1};
};

struct CourseArrow {
    glm::vec3 position{0};
    ArrowDirection direction = ArrowDirection::cc0;
};

// A jump or gadget crossing that the navigation mesh cannot see from the ground alone.
struct CourseNavLink {
    glm::vec3 from{0};
    glm::vec3 to{0};
    bool bidirectional = false;
};

// One course as read from its file: everything CreateLevel needs to build a fresh copy of it.
struct CourseDefinition {
    std::string name;
    std::string file;
    // The course's identity in stored progress, records and replays: the file's "id", else its file name stem.
    std::string id;
    glm::vec3 startPosition{0};
    glm::vec3 startDirection{1, 0, 0};
    CourseFinish finish;
    std::vector<CourseGeometry> geometry;
    std::vector<CourseElement> elements;
    std::vector<CourseRootMotion> rootMotion;
    std::vector<CourseAITrigger> aiTriggers;
    std::vector<CourseCoinPath> normalGoldPath;
    std::vector<CourseCoinPath> bonusGoldPath;
    std::vector<CourseProp> props;
    std::vector<CourseArrow> arrows;
    std::vector<CourseNavLink> navLinks;
};

}  // namespace hopline
