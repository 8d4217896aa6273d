#pragma once
#include <cstdint>

namespace hopline::platform {

// The one random generator of the game (xoshiro128**, seeded by splitmix64). Every draw goes through it,
// so a race is reproduced by its seed. Both ranges include both ends.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();
    // An integer from a to b, both included; b < a is read as the range b..a.
    static int Range(int a, int b);
    // A float from a to b, both included.
    static float Range(float a, float b);
    // A float from 0 to 1, both included.
    static float value();
    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t _s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x3C6EF372u};
    static inline std::uint64_t _seed = 0;
};

}  // namespace hopline::platform
