#pragma once
#include <vector>

namespace hopline::platform {

// A curve of keys with tangents (cubic Hermite between keys), clamped to its first and last key outside them.
// Used for easing shapes in scene data: fill curves, property animation curves.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }
    void AddKey(Key key);

private:
    std::vector<Key> _keys;  // sorted by time
};

}  // namespace hopline::platform
