/*
 * Evaluates a scalar curve over time from keys that carry slopes. The constructor and AddKey both
 * keep the keys in ascending time, which lets Evaluate find its segment by binary search, and the
 * factories build two-key curves by choosing the slopes.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace hopline::platform {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order, the same order AddKey produces.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Both slopes equal to the chord's turn the cubic into a straight line; a zero span takes
    // slope 0 instead of dividing by zero.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::AddKey(Key key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The returns above leave time strictly between the first and last key, so both next and its
    // predecessor exist.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // EaseInOut(0, 0, 2, 10) at time 0.5 gives t = 0.25 and a value of 0.15625 * 10 = 1.5625.
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite with tangents scaled by the span, as curve editors store slopes per unit of time.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

}  // namespace hopline::platform
