#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/ReplayStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "progression/GameMode.h"

namespace hopline {

class Controller;
class Level;
class RaceTrace;
class TapInput;

// Keeps every race the player finishes as a replay: it notes the player's taps by frame from the go signal,
// hashes the race as the headless runner does, and hands the run to the store when the player's race is decided.
// Tournament matches and bonus races are kept too, with their kind and laps, and run again as they were set up.
class ReplayRecorder : public platform::Component {
public:
    std::optional<ReplayStore> store;
    // Where the course files are, to name and hash the raced one.
    std::filesystem::path courseFolder;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The replay of the race now running, as it would be kept.
    std::optional<Replay> Current() const;

private:
    void OnLevelCreated(Level* level);
    void OnCountdown(int count);
    void OnGameStarted(Level* level);
    void OnTapTaken(TapInput* taps);
    void OnGameFinished(GameMode mode, int rank);
    Controller* Player() const;

    RaceTrace* _trace = nullptr;
    // The player's frames of the race at the go signal.
    std::optional<std::int64_t> _goFrame;
    float _goTime = 0;
    int _aiLevel = 0;
    std::vector<std::int64_t> _taps;
    std::optional<float> _finishTime;
    RandomStates _startStates;
    std::int64_t _builtFrame = 0;
    bool _builtWithinFrame = false;
    std::vector<std::array<int, 2>> _path;
    bool _decided = false;
};

}  // namespace hopline
