/*
 * Settles a computer racer's choices by comparing its hardness with a number from Random. Where
 * the map or lap alone decides, the Draw forms return before drawing, so the generator does not
 * advance.
 */
#include "ai/AIChances.h"

#include "platform/scene/Random.h"

namespace hopline {

using platform::Random;

bool AIChances::OptionalWayTaken(float h, int r) { return h < r; }

// The offset of 15 favours the better way: with r = 50 a hardness of 35 is enough, and any r up to
// 15 passes for every h from 0.
bool AIChances::BestWayTaken(float h, int r) { return h >= r - 15; }

bool AIChances::DoubleJumpUsed(float h, int r, bool isOptional, int mapIndex) {
    return DoubleJumpAlways(isOptional, mapIndex) || h >= r;
}

bool AIChances::FallsIntoTrap(float h, int r, int lapCount) { return lapCount <= 0 && h < r; }

bool AIChances::DrawOptionalWay(float h) { return OptionalWayTaken(h, Random::Range(0, 100)); }

bool AIChances::DrawBestWay(float h) { return BestWayTaken(h, Random::Range(0, 100)); }

bool AIChances::DrawDoubleJump(float h, bool isOptional, int mapIndex) {
    if (DoubleJumpAlways(isOptional, mapIndex)) return true;
    return DoubleJumpUsed(h, Random::Range(0, 100), isOptional, mapIndex);
}

bool AIChances::DrawTrap(float h, int lapCount) {
    if (lapCount > 0) return false;
    return FallsIntoTrap(h, Random::Range(0, 99), lapCount);
}

}  // namespace hopline
