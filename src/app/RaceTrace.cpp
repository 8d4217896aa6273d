/*
 * Folds the followed racers' state into one running hash after another fixed step, so two runs can
 * be compared by hash and step count; the order of the racers matters too.
 */
#include "app/RaceTrace.h"

#include <cmath>

#include "movement/Controller.h"

namespace hopline {

void RaceTrace::Restart(std::vector<Controller*> racers) {
    _racers = std::move(racers);
    _hash = EmptyHash;
    _steps = 0;
}

void RaceTrace::FixedStep(float) {
    if (_racers.empty()) return;
    for (Controller* racer : _racers) {
        const glm::vec3 p = racer->transform()->position();
        // Rounding to whole position steps comes first; a negative count wraps to its unsigned
        // 64-bit form.
        for (float v : {p.x, p.y, p.z})
            Mix(static_cast<std::uint64_t>(std::llround(static_cast<double>(v) / PositionStep)));
        Mix(static_cast<std::uint64_t>(racer->GetState()));
        Mix(static_cast<std::uint64_t>(racer->GetLapCount()));
        Mix(static_cast<std::uint64_t>(racer->GetPlayerRank()));
        Mix(racer->IsPlayerAlive() ? 1u : 0u);
    }
    ++_steps;
}

// FNV-1a over the value's eight bytes, lowest first.
void RaceTrace::Mix(std::uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8) {
        _hash ^= value & 0xFF;
        _hash *= 0x100000001B3ull;
    }
}

}  // namespace hopline
