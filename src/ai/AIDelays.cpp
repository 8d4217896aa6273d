/*
 * Turns a racer's hardness into two delay points and draws a delay between them. The jump and
 * climbing delays adjust lo and hi for certain maps where needed, then interpolate at h and at up
 * to 30 steps beyond it.
 */
#include "ai/AIDelays.h"

#include <algorithm>

#include "platform/scene/Random.h"

namespace hopline {

namespace {

// The second point sits 30 hardness steps further on: the spread a racer of this hardness may show.
float Ahead(float h) { return std::min(h + 30.0f, 100.0f); }

}  // namespace

float AIDelays::Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float AIDelays::Draw(DelayPoints points) { return platform::Random::Range(points.a, points.b); }

// With lo = 1, hi = 2 and h = 40 the points are 1.6 and 1.3, so for lo < hi the first is never the
// smaller. From h = 100 both equal lo.
DelayPoints AIDelays::HarderShorter(float lo, float hi, float h) {
    return {Lerp(lo, hi, (100 - h) / 100), Lerp(lo, hi, (100 - Ahead(h)) / 100)};
}

DelayPoints AIDelays::HarderLonger(float lo, float hi, float h) {
    return {Lerp(lo, hi, h / 100), Lerp(lo, hi, Ahead(h) / 100)};
}

DelayPoints AIDelays::NormalJump(float lo, float hi, float h, int mapIndex) {
    if (mapIndex == 24) {
        lo *= 0.4f;
        hi *= 0.4f;
    }
    return HarderShorter(lo, hi, h);
}

DelayPoints AIDelays::SwingJump(float lo, float hi, float h) { return HarderShorter(lo, hi, h); }

DelayPoints AIDelays::Climbing(float lo, float hi, float h, int mapIndex) {
    float scale = 1;
    if (mapIndex == 19) scale = 0.8f;
    if (mapIndex == 21 || mapIndex == 22) scale = 0.5f;
    return HarderShorter(lo * scale, hi * scale, h);
}

DelayPoints AIDelays::DoubleJumpPause(float lo, float hi, float h, int mapIndex) {
    if (mapIndex == 18 || mapIndex == 26) {
        lo += 0.5f;
        hi += 0.5f;
    }
    // Only the upper end moves here, so harder racers gain more of the extra pause.
    if (mapIndex == 29) hi += 0.3f;
    return HarderLonger(lo, hi, h);
}

DelayPoints AIDelays::DoubleJumpFirst(float h) { return HarderShorter(0, 0.1f, h); }

DelayPoints AIDelays::Minimum(float h) {
    return {Lerp(0, 0.1f, (100 - h) / 100), Lerp(0, 0.1f, (100 - std::min(h, 100.0f)) / 100)};
}

}  // namespace hopline
