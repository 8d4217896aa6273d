#pragma once

namespace hopline {

// The two points between which one reaction delay is drawn; either may be the larger.
struct DelayPoints {
    float a = 0;
    float b = 0;
};

// A computer racer's reaction delays as its hardness h (0..100) places them within the authored ranges, with
// the changes a few maps make (by map index). A harder racer reacts sooner, except for the pause before the
// second jump of a double jump, which it holds longer.
class AIDelays {
public:
    static DelayPoints NormalJump(float lo, float hi, float h, int mapIndex);
    // The swing release uses the normal-jump range, unchanged by any map.
    static DelayPoints SwingJump(float lo, float hi, float h);
    static DelayPoints Climbing(float lo, float hi, float h, int mapIndex);
    static DelayPoints DoubleJumpPause(float lo, float hi, float h, int mapIndex);
    static DelayPoints DoubleJumpFirst(float h);
    static DelayPoints Minimum(float h);

    // A uniform draw between the two points, both included.
    static float Draw(DelayPoints points);
    // a + (b - a) * t with t clamped to 0..1.
    static float Lerp(float a, float b, float t);

private:
    static DelayPoints HarderShorter(float lo, float hi, float h);
    static DelayPoints HarderLonger(float lo, float hi, float h);
};

}  // namespace hopline
