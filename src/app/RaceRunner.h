#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/RaceKind.h"
#include "app/RaceResult.h"
#include "app/ReplayStart.h"
#include "movement/ReplayTaps.h"
#include "platform/data/Result.h"
#include "platform/scene/Event.h"
#include "platform/tasks/Task.h"
#include "progression/GameMode.h"

namespace hopline::platform {
class Scene;
}

namespace hopline {

class Controller;
class GameManager;
class Level;
class RaceTrace;
class TapInput;

// What one headless race is asked to be. Without a mode, a map and a racer count the race takes the road of
// a press on Play: the remote values and the player's stored progress decide it.
struct RaceRequest {
    std::uint64_t seed = 0;
    std::optional<GameMode> mode;
    std::optional<int> map;
    std::optional<int> racers;
    // A race set up by hand is an ordinary one of three laps unless asked otherwise.
    RaceKind kind = RaceKind::ordinary;
    std::optional<int> laps;
    // The AI level the computer racers' hardness is drawn around.
    std::optional<int> aiLevel;
    // The player's racer is driven by a bot that taps as a good player would.
    bool playerBot = false;
    // The frames after the go signal (the first is 1) on which the player taps.
    std::vector<std::int64_t> taps;
    // The random streams as the race to run again found them when its course was built; none draws on from the seed.
    std::optional<RandomStates> startStates;
    // The course is built within a frame, as from the menus, rather than between two frames.
    bool builtWithinFrame = false;
    // Effects made of particles are simulated; off, none is made, and the race runs exactly as it does with them.
    bool particles = true;
    // Called after every frame (a window shows it and reads its events); false ends the run there.
    std::function<bool()> afterFrame;

    bool IsCustom() const { return mode || map || racers; }
};

// Builds the game into an empty scene: managers, courses, racers.
using SceneAssembly = std::function<void(platform::Scene&)>;

// Runs one complete race in a fresh scene on fixed 1/60 s frames, as fast as the machine allows, and reports how
// it ended. The same request and seed give the same race. A race that cannot end (a racer stuck) stops after a
// time limit with that racer not finished.
class RaceRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // The loading panel's time before the game is ready, when the scene has none to call LoadingFinished.
    static constexpr float LoadingSeconds = 3.0f;
    // Time allowed from the go signal, per lap the race lasts.
    static constexpr float SecondsPerLapLimit = 150.0f;

    static platform::Result<RaceResult> Run(const RaceRequest& request, const SceneAssembly& assemble);

private:
    struct Outcome {
        bool eliminated = false;
        int lap = 0;
        float time = 0;
    };

    RaceRunner(const RaceRequest& request, platform::Scene& scene, RaceTrace& trace)
        : _request(request), _scene(scene), _trace(trace) {}
    // The race's handlers go with the runner, before the scene is torn down.
    ~RaceRunner();
    RaceRunner(const RaceRunner&) = delete;
    RaceRunner& operator=(const RaceRunner&) = delete;

    // A step of the run that either went through or says why the race cannot be run.
    struct Done {};
    using Step = platform::Result<Done>;

    Step Load();
    Step StartRace();
    Step StartCustomRace();
    platform::Task StartAfterUpdate(int racers, int laps);
    Step WaitForGo();
    void Race();
    void Frame();
    void OnLevelCreated(Level* level);
    void OnLap(Controller* racer);
    void OnAnnounced();
    bool Decided() const;
    int LapsOfRace() const;
    std::vector<Controller*> Standing() const;
    RaceResult Collect() const;

    const RaceRequest& _request;
    platform::Scene& _scene;
    RaceTrace& _trace;
    GameManager* _game = nullptr;
    std::int64_t _frames = 0;
    std::optional<std::int64_t> _goFrame;
    float _goTime = 0;
    bool _announced = false;
    bool _timedOut = false;
    bool _stopped = false;
    TapInput* _tapInput = nullptr;
    std::unique_ptr<ReplayTaps> _taps;
    std::uint64_t _announcedHash = 0;
    std::int64_t _announcedSteps = 0;
    std::size_t _seenFinished = 0;
    std::map<Controller*, int> _laps;
    std::map<Controller*, Outcome> _outcomes;
    platform::EventToken _lapToken = 0;
    platform::EventToken _finishToken = 0;
    platform::EventToken _startToken = 0;
};

}  // namespace hopline
