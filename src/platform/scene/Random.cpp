/*
 * Seeds both streams from one number and turns a stream's 32-bit draws into ranges. Each Range or
 * value call uses up exactly one NextUInt, whatever its bounds, so the bounds never shift later
 * draws. InitState sets both streams, so calling it midway restarts the looks stream too.
 */
#include "platform/scene/Random.h"

#include <utility>

namespace hopline::platform {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::InitState(std::uint64_t seed) {
    _seed = seed;
    _simulation.InitState(seed);
    _looks.InitState(LooksSeed(seed));
}

std::uint64_t Random::Seed() { return _seed; }

bool Random::Stream::SetState(const State& state) {
    if (state == State{}) return false;
    for (std::size_t i = 0; i < state.size(); ++i) _s[i] = state[i];
    return true;
}

std::uint32_t Random::Stream::NextUInt() {
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::Stream::Range(int a, int b) {
    if (b < a) std::swap(a, b);
    // 64 bits hold the widest span, 2^32, where b - a in int would overflow. For 1 to 6 the span
    // is 6, and a draw of 0x80000000 picks 3, giving 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Multiply-shift maps 32 random bits onto the span without a modulo's bias towards small values.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

// Dividing by 2^32 - 1 lets the largest draw give exactly 1.
float Random::Stream::value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float Random::Stream::Range(float a, float b) { return a + (b - a) * value(); }

}  // namespace hopline::platform
