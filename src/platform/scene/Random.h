#pragma once
#include <array>
#include <cstdint>

namespace hopline::platform {

// The game's random numbers, in two streams set from one seed. What a race computes (positions, laps, ranks,
// finish times, the computer racers' choices, which course comes next) draws from the simulation stream through
// Random's own functions; what is only shown (particles, cosmetic pauses, colours, anything a headless run may
// skip) draws from Looks(), so a change to how the game looks never changes how a race runs. Both ranges
// include both ends.
class Random {
public:
    // One generator: xoshiro128**, seeded by splitmix64.
    class Stream {
    public:
        // Everything the generator is: a stream set to a state it had draws what it drew from there.
        using State = std::array<std::uint32_t, 4>;

        constexpr explicit Stream(std::uint64_t seed) { InitState(seed); }

        constexpr void InitState(std::uint64_t seed) {
            std::uint64_t x = seed;
            const std::uint64_t a = SplitMix(x), b = SplitMix(x);
            _s[0] = static_cast<std::uint32_t>(a);
            _s[1] = static_cast<std::uint32_t>(a >> 32);
            _s[2] = static_cast<std::uint32_t>(b);
            _s[3] = static_cast<std::uint32_t>(b >> 32);
        }
        // An integer from a to b, both included; b < a is read as the range b..a.
        int Range(int a, int b);
        // A float from a to b, both included.
        float Range(float a, float b);
        // A float from 0 to 1, both included.
        float value();
        std::uint32_t NextUInt();
        State state() const { return {_s[0], _s[1], _s[2], _s[3]}; }
        // The all-zero state is the one xoshiro never leaves, so it is refused (false) and the stream kept.
        bool SetState(const State& state);

    private:
        static constexpr std::uint64_t SplitMix(std::uint64_t& x) {
            std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        }

        std::uint32_t _s[4] = {};
    };

private:
    // The looks stream's seed is the simulation's with these bits flipped: any odd constant with bits spread over
    // both halves keeps the two streams far apart.
    static constexpr std::uint64_t kLooksSalt = 0xD1B54A32D192ED03ull;

public:
    // Seeds the simulation stream with `seed` and the looks stream with LooksSeed(seed).
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();
    static constexpr std::uint64_t LooksSeed(std::uint64_t seed) { return seed ^ kLooksSalt; }

    // The simulation stream.
    static int Range(int a, int b) { return _simulation.Range(a, b); }
    static float Range(float a, float b) { return _simulation.Range(a, b); }
    static float value() { return _simulation.value(); }
    static std::uint32_t NextUInt() { return _simulation.NextUInt(); }

    // The looks stream.
    static Stream& Looks() { return _looks; }
    // The simulation stream itself, to take its state where a race begins and set it back for the race run again.
    static Stream& Simulation() { return _simulation; }

private:
    static inline std::uint64_t _seed = 0;
    static inline Stream _simulation{0};
    static inline Stream _looks{kLooksSalt};
};

}  // namespace hopline::platform
