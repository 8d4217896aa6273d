#pragma once

namespace hopline::platform {
class GameObject;
}

namespace hopline {

struct CourseDefinition;
struct CourseElement;
struct CourseGeometry;

// What makes an element say what it does: chevrons streaming over a speed area, a spring under a trampoline,
// sparks rising through a force area, a glow round a teleport, and chains holding up a block that hangs in the
// air. Only looks, built under the element's object from the looks stream; no collider.
class ElementDressing {
public:
    static void Dress(platform::GameObject& element, const CourseElement& e);
    // Chains up from a block whose bottom rests on nothing of the course.
    static void DressBlock(platform::GameObject& block, const CourseGeometry& g, const CourseDefinition& course);
};

}  // namespace hopline
