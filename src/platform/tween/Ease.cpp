/*
 * Maps progress 0..1 to eased progress. Evaluate pins both ends and then picks a curve. Expo and
 * back derive their out form by mirroring the in form, 1 - in(1 - t), bounce does the reverse, and
 * InOut joins two half-size copies. Back and elastic curves leave the range 0..1 on the way, so
 * callers must cope with values outside it.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace hopline::platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the back curves swing out: InBack dips to about -0.1 near t = 0.42 before it rises.
constexpr float BackOvershoot = 1.70158f;

// Four parabolas that meet at the value 1, at t = 1/d, 2/d and 2.5/d. Since n is d squared, the
// first reaches exactly 1 at 1/d. The later ones bottom out at 0.75, 0.9375 and 0.984375, so each
// bounce is shallower.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma shifts t to the middle of this arc first, then yields the value: t = 0.5 becomes
    // about -0.045 and gives 0.765625.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are set apart because the formula misses them slightly: at 0 it would give about
    // -0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
}

// The in-out form of an "in" shape: the first half eased in, the second mirrored.
template <class In>
float InOut(In in, float t) {
    // With a square as the shape, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875; both halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float InBack(float t) { return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t; }
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Input outside the range is held at the ends, and every curve starts at exactly 0 and ends at
    // exactly 1 whatever its formula rounds to.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOut([](float x) { return InPower(x, 2); }, t);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut([](float x) { return InPower(x, 3); }, t);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut([](float x) { return InPower(x, 4); }, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            // The falling bounce played backwards: at 0.5 it gives 1 - 0.765625 = 0.234375.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

}  // namespace hopline::platform
