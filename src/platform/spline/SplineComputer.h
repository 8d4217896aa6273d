#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/spline/Spline.h"

namespace hopline::platform {

// A curve carried by a scene object, such as a coin path: its points lie in the object's local space, so
// the curve moves with the object, and it answers in world space. Distances are world units; the object is
// taken to be scaled evenly.
class SplineComputer : public Component {
public:
    void SetPoints(std::vector<glm::vec3> localPoints, bool closed = false);
    const Spline& spline() const { return _spline; }

    // The world position at a fraction 0..1 of the curve's length.
    glm::vec3 EvaluatePosition(float fraction) const;
    // The fraction reached after travelling `distance` world units from `fraction` (negative goes back).
    float Travel(float fraction, float distance) const;
    float CalculateLength() const;

private:
    float Scale() const;

    Spline _spline;
};

}  // namespace hopline::platform
