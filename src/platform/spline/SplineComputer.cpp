/*
 * Keeps the curve in local space and converts at the border: positions go through the transform,
 * distances are divided by the scale on the way in and multiplied by it on the way out.
 */
#include "platform/spline/SplineComputer.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace hopline::platform {

void SplineComputer::SetPoints(std::vector<glm::vec3> localPoints, bool closed) {
    _spline = Spline(std::move(localPoints), closed);
}

glm::vec3 SplineComputer::EvaluatePosition(float fraction) const {
    return transform()->TransformPoint(_spline.Evaluate(fraction));
}

float SplineComputer::Scale() const {
    const float scale = std::abs(transform()->lossyScale().x);
    // A scale of zero counts as 1, since Travel divides by it.
    return scale > 0 ? scale : 1.0f;
}

float SplineComputer::Travel(float fraction, float distance) const {
    // At scale 2, travelling 6 world units is 3 units along the local curve.
    return _spline.Travel(fraction, distance / Scale());
}

float SplineComputer::CalculateLength() const { return _spline.Length() * Scale(); }

}  // namespace hopline::platform
