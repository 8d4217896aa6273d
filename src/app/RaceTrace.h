#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace hopline {

class Controller;

// A running hash of the race after every fixed step: each racer's position (kept to 1e-4, so only what the
// simulation computes counts and not how a float was printed), state, lap count, rank and whether it is still
// in the race. Equal hashes mean equal races, step for step.
class RaceTrace : public platform::SceneSystem {
public:
    static constexpr double PositionStep = 1e-4;
    static constexpr std::uint64_t EmptyHash = 0xCBF29CE484222325ull;

    // Hashing starts with the next fixed step, over these racers.
    void Follow(std::vector<Controller*> racers) { _racers = std::move(racers); }
    // A new race: the hash starts again from empty with the next fixed step, over these racers.
    void Restart(std::vector<Controller*> racers);
    void FixedStep(float fixedDeltaTime) override;

    std::uint64_t Hash() const { return _hash; }
    std::int64_t Steps() const { return _steps; }

private:
    void Mix(std::uint64_t value);

    std::vector<Controller*> _racers;
    std::uint64_t _hash = EmptyHash;
    std::int64_t _steps = 0;
};

}  // namespace hopline
