#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace hopline::platform {
namespace {

// Knot spacing of the centripetal form: the square root of the distance, kept above zero so that repeated
// control points do not divide by nothing.
float KnotStep(const glm::vec3& a, const glm::vec3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

float Wrap01(float fraction) { return fraction - std::floor(fraction); }

}  // namespace

Spline::Spline(std::vector<glm::vec3> points, bool closed) : _points(std::move(points)), _closed(closed) {
    if (_points.size() < 3) _closed = false;
    const int segments = SegmentCount();
    _table.assign(1, 0.0f);
    glm::vec3 last = _points.empty() ? glm::vec3(0) : _points.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            const glm::vec3 p = SegmentPoint(s, static_cast<float>(k) / SamplesPerSegment);
            _table.push_back(_table.back() + glm::length(p - last));
            last = p;
        }
    }
    _length = _table.back();
}

int Spline::SegmentCount() const {
    const int n = static_cast<int>(_points.size());
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

// Segment `segment` runs from point segment to point segment + 1; an open curve's missing neighbours at its
// ends are mirrored, so the curve leaves its first point heading for the second.
glm::vec3 Spline::SegmentPoint(int segment, float t) const {
    const int n = static_cast<int>(_points.size());
    auto at = [&](int i) -> glm::vec3 {
        if (_closed) return _points[((i % n) + n) % n];
        if (i < 0) return 2.0f * _points[0] - _points[1];
        if (i >= n) return 2.0f * _points[n - 1] - _points[n - 2];
        return _points[i];
    };
    const glm::vec3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    const float t0 = 0;
    const float t1 = t0 + KnotStep(p0, p1);
    const float t2 = t1 + KnotStep(p1, p2);
    const float t3 = t2 + KnotStep(p2, p3);
    const float u = t1 + (t2 - t1) * t;
    // Barry and Goldman's pyramid of linear blends.
    const glm::vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    const glm::vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    const glm::vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    const glm::vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    const glm::vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

float Spline::ParameterAt(float distance) const {
    if (_table.size() < 2) return 0;
    distance = std::clamp(distance, 0.0f, _length);
    const auto next = std::upper_bound(_table.begin() + 1, _table.end(), distance);
    if (next == _table.end()) return static_cast<float>(SegmentCount());
    const auto index = static_cast<int>(next - _table.begin());
    const float before = _table[index - 1];
    const float span = *next - before;
    const float within = span > 0 ? (distance - before) / span : 0;
    return (static_cast<float>(index - 1) + within) / SamplesPerSegment;
}

glm::vec3 Spline::Evaluate(float fraction) const {
    if (_points.empty()) return glm::vec3(0);
    if (SegmentCount() == 0) return _points.front();
    fraction = _closed ? Wrap01(fraction) : std::clamp(fraction, 0.0f, 1.0f);
    const float u = ParameterAt(fraction * _length);
    const int segment = std::min(static_cast<int>(u), SegmentCount() - 1);
    return SegmentPoint(segment, u - static_cast<float>(segment));
}

glm::vec3 Spline::Tangent(float fraction) const {
    if (_length <= 0) return glm::vec3(0);
    // A short chord across the fraction, kept inside an open curve at its ends.
    const float step = std::min(0.01f, 0.05f / _length);
    float from = fraction - step;
    float to = fraction + step;
    if (!_closed) {
        from = std::clamp(from, 0.0f, 1.0f);
        to = std::clamp(to, 0.0f, 1.0f);
    }
    const glm::vec3 chord = Evaluate(to) - Evaluate(from);
    const float l = glm::length(chord);
    return l > 0 ? chord / l : glm::vec3(0);
}

float Spline::Travel(float fraction, float distance) const {
    if (_length <= 0) {
        // A curve of no length: any step forward reaches its end, any step back its start.
        if (_closed || distance == 0) return fraction;
        return distance > 0 ? 1.0f : 0.0f;
    }
    const float reached = fraction + distance / _length;
    return _closed ? Wrap01(reached) : std::clamp(reached, 0.0f, 1.0f);
}

std::vector<glm::vec3> Spline::EvenlySpaced(int count) const {
    std::vector<glm::vec3> spaced;
    if (count <= 0) return spaced;
    if (count == 1) return {Evaluate(0)};
    // A closed curve ends where it starts, so its points share out the whole loop.
    const float divisions = static_cast<float>(_closed ? count : count - 1);
    for (int i = 0; i < count; ++i) spaced.push_back(Evaluate(static_cast<float>(i) / divisions));
    return spaced;
}

}  // namespace hopline::platform
