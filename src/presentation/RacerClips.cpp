/*
 * Defines the racer's animations as functions that work out a Pose from a phase, with no stored
 * keyframes. Register files them by name in the ClipRegistry. Arms and Legs set the limb joints,
 * while Wave drives the repeating motions and Smooth the one-way ones. Looping poses must come out
 * the same at phase 0 and 1, or the motion jumps where it starts again.
 */
#include "presentation/RacerClips.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/anim/ClipRegistry.h"
#include "platform/anim/Pose.h"
#include "platform/scene/Transform.h"

namespace hopline {
namespace {

using platform::AnimationClip;
using platform::Joint;
using platform::Pose;
using platform::QuaternionFromEuler;

// Joint angles are Euler degrees on the bind pose, which stands upright with the arms hanging down. For a
// hanging limb a negative x swings it forward; a positive x on a lower leg bends the knee, a negative x on a
// lower arm bends the elbow; z spreads the arms (negative for the left, positive for the right).
constexpr float Tau = 2 * std::numbers::pi_v<float>;

glm::quat E(float x, float y = 0, float z = 0) { return QuaternionFromEuler({x, y, z}); }
// One full sine over a phase of 0 to 1, equal at both ends. An offset of 0.25 runs a quarter cycle
// ahead: it gives 1 where the plain wave gives 0.
float Wave(float phase, float offset = 0) { return std::sin(Tau * (phase + offset)); }
// Eases from 0 to 1 between the edges and stays flat outside them, with no sudden start or stop.
// The edges must differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = glm::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Replaces the whole rotation of four joints, so a later call overrides an earlier one. Elbows are
// given as positive bends and negated here, while the upper arms keep the raw signs.
void Arms(Pose& p, glm::vec3 left, glm::vec3 right, float leftElbow, float rightElbow) {
    p[Joint::UpperArmL] = E(left.x, left.y, left.z);
    p[Joint::UpperArmR] = E(right.x, right.y, right.z);
    p[Joint::LowerArmL] = E(-leftElbow);
    p[Joint::LowerArmR] = E(-rightElbow);
}

// Hips are positive for a forward swing, the opposite of the x given to Arms, and knees are
// positive for a bend.
void Legs(Pose& p, float leftHip, float rightHip, float leftKnee, float rightKnee) {
    p[Joint::UpperLegL] = E(-leftHip);
    p[Joint::UpperLegR] = E(-rightHip);
    p[Joint::LowerLegL] = E(leftKnee);
    p[Joint::LowerLegR] = E(rightKnee);
}

Pose Idle(float phase) {
    Pose p;
    const float breath = Wave(phase);
    p[Joint::Spine] = E(2 + breath * 1.5f);
    // The head tips back by what the spine leans forward at rest, 2 degrees, which keeps the face
    // level.
    p[Joint::Head] = E(-2 - breath, Wave(phase, 0.25f) * 4);
    Arms(p, {2, 0, -8 - breath * 2}, {2, 0, 8 + breath * 2}, 10, 10);
    p.hipsOffset.y = breath * 0.005f;
    return p;
}

Pose Run(float phase) {
    Pose p;
    const float s = Wave(phase);
    p[Joint::Spine] = E(12, s * 6);
    p[Joint::Head] = E(-8);
    Arms(p, {s * 45, 0, -6}, {-s * 45, 0, 6}, 80, 80);
    // The knees take turns: Wave(phase, 0.15) peaks at phase 0.1, where the left knee reaches 75
    // degrees while the right stays at 25. Half a cycle later they swap.
    Legs(p, -s * 40, s * 40, 25 + 50 * std::max(0.0f, Wave(phase, 0.15f)),
         25 + 50 * std::max(0.0f, -Wave(phase, 0.15f)));
    // The absolute value dips the hips twice a cycle, lowest when the legs are furthest apart.
    p.hipsOffset.y = -0.04f * std::abs(s);
    return p;
}

Pose RunBalance(float phase) {
    // Keeps Run's legs, head and hip movement; the spine and arms are replaced below.
    Pose p = Run(phase);
    const float s = Wave(phase * 0.5f);
    p[Joint::Spine] = E(8, 0, s * 10);
    // Both arms get +s * 15, so they tilt together like a beam: at s = 1 the left is at -60 and
    // the right at 90.
    Arms(p, {0, 0, -75 + s * 15}, {0, 0, 75 + s * 15}, 10, 10);
    return p;
}

Pose JumpStart(float phase) {
    Pose p;
    // Rises to 1 by phase 0.35, holds, then eases from 0.6 to 0.5 at the end, which leaves the
    // left knee bent by 50 of its 100 degrees.
    const float tuck = Smooth(0, 0.35f, phase) * (1 - Smooth(0.6f, 1, phase) * 0.5f);
    p[Joint::Spine] = E(10 * tuck);
    Arms(p, {-150 * Smooth(0, 0.3f, phase), 0, -15}, {-120 * Smooth(0, 0.3f, phase), 0, 15}, 20, 20);
    Legs(p, 70 * tuck, 20 * tuck, 100 * tuck, 40 * tuck);
    return p;
}

Pose JumpFlip(float phase) {
    // The jump pose runs at one and a half times the speed and holds its end from phase 2/3 on.
    // The flip is a full 360 degrees between 0.1 and 0.9, so the body ends upright again.
    Pose p = JumpStart(glm::min(phase * 1.5f, 1.0f));
    p[Joint::Hips] = E(-360 * Smooth(0.1f, 0.9f, phase));
    return p;
}

// A still pose: the phase goes unused, but the parameter is needed to fit the signature Register
// takes.
Pose Rise(float) {
    Pose p;
    p[Joint::Spine] = E(5);
    Arms(p, {-140, 0, -20}, {-100, 0, 25}, 25, 40);
    Legs(p, 60, 15, 90, 30);
    return p;
}

Pose Fall(float phase) {
    Pose p;
    const float flap = Wave(phase) * 10;
    p[Joint::Spine] = E(-5);
    // The flap has opposite signs on the two sides, so the arms rise and sink as mirror images,
    // unlike in RunBalance.
    Arms(p, {-20, 0, -110 + flap}, {-20, 0, 110 - flap}, 20, 20);
    Legs(p, 20, -5, 30, 15);
    return p;
}

Pose WallSlide(float phase) {
    Pose p;
    p[Joint::Spine] = E(-10);
    p[Joint::Head] = E(10);
    const float s = Wave(phase) * 5;
    Arms(p, {-150 + s, 0, -25}, {-150 - s, 0, 25}, 30, 30);
    Legs(p, 50, 20, 80, 40);
    return p;
}

Pose Slide(float phase) {
    Pose p;
    p[Joint::Hips] = E(-25);
    p[Joint::Spine] = E(-15);
    p[Joint::Head] = E(20);
    Arms(p, {30, 0, -35 + Wave(phase) * 4}, {30, 0, 35 - Wave(phase) * 4}, 10, 10);
    // The hips' -25 adds to the legs: the right one ends at -25 - 70 = -95, about level with the
    // ground. The hip offset lowers the body to match.
    Legs(p, 85, 70, 10, 35);
    p.hipsOffset.y = -0.45f;
    return p;
}

// Blends between two fixed poses and ends exactly on Slide(0), where the "slide" clip begins.
Pose SlideStart(float phase) { return Pose::Blend(Run(0), Slide(0), Smooth(0, 1, phase)); }

Pose Swing(float phase) {
    Pose p;
    const float swing = Wave(phase) * 35;
    p[Joint::Hips] = E(swing);
    // Subtracting the swing cancels the turn of the hips: at 35 the arms get -213, and -213 + 35 =
    // -178. The arms stay upright while the body swings below the hands.
    Arms(p, {-178 - swing, 0, -8}, {-178 - swing, 0, 8}, 0, 0);
    Legs(p, 15 - swing * 0.5f, 15 - swing * 0.5f, 20, 20);
    p.hipsOffset.y = 0.1f;
    return p;
}

Pose PoleFire(float phase) {
    Pose p;
    p[Joint::Spine] = E(0, 0, 5);
    Arms(p, {-160, 0, 10}, {-130, 0, -10}, 40, 60);
    Legs(p, 45 + Wave(phase) * 3, 30, 70, 60);
    return p;
}

Pose PoleDance(float phase) {
    Pose p;
    // A whole turn per cycle, so phase 1 faces the same way as phase 0.
    p[Joint::Hips] = E(0, 360 * phase);
    p[Joint::Spine] = E(-10, 0, 15);
    Arms(p, {-170, 0, 10}, {-60, 0, 80}, 10, 10);
    Legs(p, 60, -15, 80, 0);
    return p;
}

Pose Ladder(float phase) {
    Pose p;
    const float s = Wave(phase);
    p[Joint::Spine] = E(5);
    // The sides alternate: at s = 1 the left arm is at -125 with its elbow at 20, the right at
    // -175 with its elbow at 60.
    Arms(p, {-150 + s * 25, 0, -10}, {-150 - s * 25, 0, 10}, 40 - s * 20, 40 + s * 20);
    Legs(p, 45 - s * 30, 45 + s * 30, 80 - s * 30, 80 + s * 30);
    return p;
}

Pose Rope(float phase) {
    Pose p;
    const float sway = Wave(phase) * 6;
    // The arms do not counter this sway as they do in Swing, so the whole figure tilts as one.
    p[Joint::Hips] = E(sway);
    Arms(p, {-175, 0, -4}, {-165, 0, 4}, 10, 20);
    Legs(p, 40, 20, 70, 20);
    return p;
}

Pose Zipline(float phase) {
    Pose p;
    const float sway = Wave(phase) * 4;
    p[Joint::Hips] = E(sway);
    Arms(p, {-172, 0, -12}, {-172, 0, 12}, 5, 5);
    Legs(p, 35, 30, 20, 25);
    return p;
}

Pose AirBoots(float phase) {
    Pose p;
    p[Joint::Hips] = E(35);
    // Almost undoes the hips' forward lean of 35, so the face still looks ahead.
    p[Joint::Head] = E(-30);
    const float s = Wave(phase) * 4;
    Arms(p, {-170, 0, -10}, {40, 0, 20}, 0, 10);
    Legs(p, -10 + s, -15 - s, 15, 10);
    return p;
}

Pose Dance(float phase, int kind) {
    Pose p;
    const float s = Wave(phase);
    const float c = Wave(phase, 0.25f);
    switch (kind) {
        case 0:  // both arms waving overhead
            Arms(p, {-170, 0, -20 + s * 25}, {-170, 0, 20 + s * 25}, 20, 20);
            p[Joint::Spine] = E(0, 0, s * 8);
            p.hipsOffset.y = 0.03f * std::abs(s);
            break;
        case 1:  // bouncing knees, pumping fists
            Arms(p, {-60 + s * 30, 0, -20}, {-60 - s * 30, 0, 20}, 110, 110);
            Legs(p, 25 + 20 * std::abs(s), 25 + 20 * std::abs(s), 50 + 40 * std::abs(s), 50 + 40 * std::abs(s));
            p.hipsOffset.y = -0.12f * std::abs(s);
            break;
        case 2:  // a spin with arms out
            p[Joint::Hips] = E(0, 360 * phase);
            Arms(p, {0, 0, -90}, {0, 0, 90}, 0, 0);
            break;
        case 3:  // pointing up and down
            // Clamping at 0 gives each half cycle its own move: the left arm lifts while s is
            // positive, the right leg while it is negative.
            Arms(p, {-160 * std::max(0.0f, s), 0, -30}, {-20, 0, 30}, 0, 90);
            p[Joint::Spine] = E(0, 0, -10 * s);
            Legs(p, 0, 20 * std::max(0.0f, -s), 0, 40 * std::max(0.0f, -s));
            break;
        case 4:  // side-to-side shuffle
            p[Joint::Hips] = E(0, s * 25);
            Arms(p, {-40, 0, -40 + c * 20}, {-40, 0, 40 + c * 20}, 90, 90);
            Legs(p, 20 * std::max(0.0f, s), 20 * std::max(0.0f, -s), 40 * std::max(0.0f, s), 40 * std::max(0.0f, -s));
            break;
        default:  // jumping jacks
            Arms(p, {0, 0, -30 - 140 * std::abs(s)}, {0, 0, 30 + 140 * std::abs(s)}, 0, 0);
            // Set directly because Legs bends only about x and cannot spread the legs sideways.
            p[Joint::UpperLegL] = E(0, 0, -20 * std::abs(s));
            p[Joint::UpperLegR] = E(0, 0, 20 * std::abs(s));
            p.hipsOffset.y = 0.1f * std::abs(s);
            break;
    }
    return p;
}

Pose Cry(float phase, int kind) {
    Pose p;
    // Two sobs per cycle; the factor has to be a whole number for the loop to close.
    const float sob = Wave(phase * 2) * 3;
    if (kind == 0) {  // kneeling, head in hands
        p[Joint::Spine] = E(35 + sob);
        p[Joint::Head] = E(25);
        Arms(p, {-70, 0, -10}, {-70, 0, 10}, 110, 110);
        Legs(p, 10, 90, 110, 90);
        p.hipsOffset.y = -0.35f;
    } else {  // standing, hands on the head
        p[Joint::Spine] = E(15 + sob);
        p[Joint::Head] = E(30, Wave(phase) * 15);
        Arms(p, {-150, 0, -45}, {-150, 0, 45}, 120, 120);
        Legs(p, 0, 0, 5, 5);
    }
    return p;
}

// The scripted climb over a ledge: reach up, pull up, swing a leg over and stand on top.
Pose ClimbOver(float phase) {
    Pose reach;
    Arms(reach, {-170, 0, -10}, {-170, 0, 10}, 10, 10);
    Legs(reach, 10, 10, 20, 20);
    Pose pull;
    pull[Joint::Spine] = E(35);
    Arms(pull, {-30, 0, -20}, {-30, 0, 20}, 100, 100);
    Legs(pull, 90, 30, 110, 60);
    const Pose stand = Idle(0);
    // Both blends meet in `pull`. Between 0.45 and 0.55 the second one still yields 0, so that
    // pose is held before the figure straightens into Idle(0).
    if (phase < 0.45f) return Pose::Blend(reach, pull, Smooth(0.05f, 0.45f, phase));
    return Pose::Blend(pull, stand, Smooth(0.55f, 1, phase));
}

// Up first, then forward: at phase 0.35 the root has risen about 0.85 of its 1.5 and not yet moved
// ahead. At 0.6 the climb is complete with about a third of the forward way done.
glm::vec3 ClimbOverRoot(float phase) { return {0, 1.5f * Smooth(0.05f, 0.6f, phase), 1.5f * Smooth(0.35f, 1, phase)}; }

}  // namespace

void RacerClips::Register() {
    auto add = [](const std::string& name, std::function<Pose(float)> sample,
                  std::function<glm::vec3(float)> root = {}) {
        platform::ClipRegistry::Register(AnimationClip{name, std::move(sample), std::move(root)});
    };
    add("idle", Idle);
    add("run", Run);
    add("runBalance", RunBalance);
    add("jumpStart", JumpStart);
    add("jumpFlip", JumpFlip);
    add("rise", Rise);
    add("fall", Fall);
    add("wallSlide", WallSlide);
    add("slideStart", SlideStart);
    add("slide", Slide);
    add("swing", Swing);
    add("poleFire", PoleFire);
    add("poleDance", PoleDance);
    add("ladder", Ladder);
    add("rope", Rope);
    add("zipline", Zipline);
    add("airBoots", AirBoots);
    // `i` is captured by value since the clip outlives the loop. Index 5 lands in Dance's default
    // case, and so would any higher one, so a new dance needs its own case as well as a larger
    // limit.
    for (int i = 0; i < 6; ++i) add("dance" + std::to_string(i), [i](float t) { return Dance(t, i); });
    for (int i = 0; i < 2; ++i) add("cry" + std::to_string(i), [i](float t) { return Cry(t, i); });
    // The one clip here with a root path; the others leave that function empty.
    add("climbOver", ClimbOver, ClimbOverRoot);
}

}  // namespace hopline
