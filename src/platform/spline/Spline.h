#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace hopline::platform {

// A smooth curve through control points (centripetal Catmull-Rom), measured by arc length: a fraction
// 0..1 is a share of the curve's length, so equal steps of fraction are equal distances along it.
class Spline {
public:
    Spline() = default;
    // The curve passes through every point in order; a closed curve needs three points or it stays open.
    explicit Spline(std::vector<glm::vec3> points, bool closed = false);

    const std::vector<glm::vec3>& points() const { return _points; }
    bool closed() const { return _closed; }
    float Length() const { return _length; }

    // The point at a fraction of the length (clamped to 0..1; wrapped when closed).
    glm::vec3 Evaluate(float fraction) const;
    // The unit direction of travel at a fraction.
    glm::vec3 Tangent(float fraction) const;
    // The fraction reached after travelling `distance` along the curve from `fraction` (negative goes back);
    // it stops at the ends of an open curve and wraps round a closed one. On an open curve of no length any
    // step forward reaches the end (1), so a walk along it always finishes.
    float Travel(float fraction, float distance) const;
    // `count` points spaced evenly along the curve, both ends of an open curve included (one point: the
    // start); a closed curve's points share out the whole loop.
    std::vector<glm::vec3> EvenlySpaced(int count) const;

private:
    glm::vec3 SegmentPoint(int segment, float t) const;
    int SegmentCount() const;
    float ParameterAt(float distance) const;  // the curve parameter (segment + t) at a distance

    std::vector<glm::vec3> _points;
    bool _closed = false;
    std::vector<float> _table;  // distance at each sample of the parameter
    float _length = 0;
    static constexpr int SamplesPerSegment = 24;
};

}  // namespace hopline::platform
