#pragma once

namespace hopline {

// The random choices of a computer racer of hardness h (0..100). Each test takes the number r it is decided
// by, so the rule can be checked on its own; the Draw forms take a fresh number from the game's generator.
class AIChances {
public:
    // Optional ways are for the weak: taken when h < r, r in 0..100.
    static bool OptionalWayTaken(float h, int r);
    // The better way is for the strong: taken when h >= r - 15, r in 0..100.
    static bool BestWayTaken(float h, int r);
    // Past map index 14 a double jump that is not optional is always made; otherwise when h >= r, r in 0..100.
    static bool DoubleJumpUsed(float h, int r, bool isOptional, int mapIndex);
    // Traps catch only on the first lap: when h < r, r in 0..99.
    static bool FallsIntoTrap(float h, int r, int lapCount);

    static bool DrawOptionalWay(float h);
    static bool DrawBestWay(float h);
    static bool DrawDoubleJump(float h, bool isOptional, int mapIndex);
    static bool DrawTrap(float h, int lapCount);

private:
    static bool DoubleJumpAlways(bool isOptional, int mapIndex) { return !isOptional && mapIndex > 14; }
};

}  // namespace hopline
