#include "app/RaceRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "ai/AIPlayerNew.h"
#include "ai/PlayerBot.h"
#include "app/ChosenRace.h"
#include "app/RaceTrace.h"
#include "app/ReplayCourse.h"
#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "course/CourseDefinition.h"
#include "movement/Controller.h"
#include "movement/ReplayTaps.h"
#include "movement/TapInput.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "progression/AILevels.h"
#include "progression/RemoteConfigController.h"
#include "progression/TournamentManager.h"

namespace hopline {
namespace {

// The countdown takes 3.5 s; a race that has not started well after it never will.
constexpr float kStartLimitSeconds = 60.0f;
// Once every racer's place is decided, the player's finish sequence (a win dances 2.5 s) gets this long.
constexpr float kAnnounceLimitSeconds = 10.0f;

std::int64_t FramesFor(float seconds) {
    return static_cast<std::int64_t>(std::ceil(seconds / RaceRunner::FrameSeconds));
}

// The switches are global, so each is on again for whatever runs next.
class GlobalSwitch {
public:
    GlobalSwitch(void (*set)(bool), bool on) : _set(set) { _set(on); }
    ~GlobalSwitch() { _set(true); }
    GlobalSwitch(const GlobalSwitch&) = delete;
    GlobalSwitch& operator=(const GlobalSwitch&) = delete;

private:
    void (*_set)(bool);
};

}  // namespace

platform::Result<RaceResult> RaceRunner::Run(const RaceRequest& request, const SceneAssembly& assemble) {
    const auto wallStart = std::chrono::steady_clock::now();
    platform::Random::InitState(request.seed);
    platform::Input::Reset();
    const GlobalSwitch particles(&platform::ParticleSystem::SetParticlesOn, request.particles);
    platform::Scene scene;
    assemble(scene);
    const GlobalSwitch poses(&platform::Animator::SetPosingOn, scene.GetSystem<platform::Renderer>() != nullptr);
    // Added after the scene's own systems, so it hashes each fixed step after the physics step and its contacts.
    RaceTrace& trace = scene.AddSystem<RaceTrace>();
    RaceRunner runner(request, scene, trace);
    Step step = runner.Load();
    if (step) step = runner.StartRace();
    if (step) step = runner.WaitForGo();
    if (!step) return platform::Failure{step.Error()};
    runner.Race();
    RaceResult result = runner.Collect();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

RaceRunner::~RaceRunner() {
    GameManager::LevelCreatedEvent.Unsubscribe(this, &RaceRunner::OnLevelCreated);
    Controller::LapFinishedEvent.Unsubscribe(_lapToken);
    GameManager::GameFinishedEvent.Unsubscribe(_finishToken);
    GameManager::GameStartedEvent.Unsubscribe(_startToken);
    if (_tapInput) _tapInput->SetSource(nullptr);
}

void RaceRunner::Frame() {
    _scene.RunFrame(FrameSeconds);
    ++_frames;
    if (_request.afterFrame && !_request.afterFrame()) _stopped = true;
}

// The scene's own loading panel may finish loading; without one the runner waits the panel's time and does it.
RaceRunner::Step RaceRunner::Load() {
    bool loaded = false;
    Frame();
    // A race is a function of its request: the remote values are in before loading goes on, however late they come.
    RemoteConfigController::FinishPendingFetch(_scene);
    _game = GameManager::Instance.Get();
    if (!_game) return platform::Failure{"the scene has no race manager"};
    if (_game->levels.empty()) return platform::Failure{"the scene has no course"};
    const platform::EventToken loading = GameManager::LoadingFinishedEvent.Subscribe([&loaded] { loaded = true; });
    GameManager::LevelCreatedEvent.SubscribeFirst(this, &RaceRunner::OnLevelCreated);
    _lapToken = Controller::LapFinishedEvent.Subscribe([this](Controller* racer) { OnLap(racer); });
    _finishToken = GameManager::GameFinishedEvent.Subscribe([this](GameMode, int) { OnAnnounced(); });
    _startToken = GameManager::GameStartedEvent.Subscribe([this](Level*) {
        _goFrame = _frames + 1;
        _goTime = platform::Time::time();
        if (_taps) _taps->Start();
    });
    for (std::int64_t i = 1; i < FramesFor(LoadingSeconds) && !loaded; ++i) Frame();
    GameManager::LoadingFinishedEvent.Unsubscribe(loading);
    if (!loaded) _game->LoadingFinished();
    if (_request.aiLevel) AILevels::Instance().SetCurrentAILevel(*_request.aiLevel);
    if (_game->players.empty()) return Done{};
    if (_request.playerBot) _game->players.front()->gameObject()->AddComponent<PlayerBot>();
    _tapInput = _game->players.front()->GetComponent<TapInput>();
    if (!_request.taps.empty() && _tapInput) {
        _taps = std::make_unique<ReplayTaps>(_request.taps);
        _tapInput->SetSource(_taps.get());
    }
    return Done{};
}

RaceRunner::Step RaceRunner::StartRace() {
    if (_request.IsCustom()) return StartCustomRace();
    bool searched = false;
    platform::EventToken token = GameManager::StartSearchingEvent.Subscribe([&searched] { searched = true; });
    _game->StartSearching();
    GameManager::StartSearchingEvent.Unsubscribe(token);
    // The matchmaking screen starts a normal race when its search has played; without screens it starts now.
    // A bonus race starts itself.
    if (searched && !RaceManagerServices::panels) _game->StartGame(0, false);
    return Done{};
}

RaceRunner::Step RaceRunner::StartCustomRace() {
    GameManager& game = *_game;
    ChosenRace::Choose(game, _request.mode, _request.map);
    const int courses = static_cast<int>(game.levels.size());
    if (game.currentMapIndex < 0 || game.currentMapIndex >= courses)
        return platform::Failure{"map " + std::to_string(game.currentMapIndex) + " is not among the " +
                                 std::to_string(courses) + " courses"};
    const int racers = _request.racers.value_or(ChosenRace::DefaultRacers(game));
    if (racers < 1 || racers > static_cast<int>(game.players.size()))
        return platform::Failure{std::to_string(racers) + " racers asked for; the scene has " +
                                 std::to_string(game.players.size())};
    game.isRecordMode = _request.kind == RaceKind::record;
    game.isTournamentGame = _request.kind == RaceKind::tournament;
    game.isBonusMode = _request.kind == RaceKind::bonus;
    // The asked AI level is the tour's own already, so the tour does not scale it again.
    if (game.isTournamentGame && TournamentManager::instance)
        TournamentManager::instance->aiLevelsForTournament.reset();
    const int laps = _request.laps.value_or(ChosenRace::DefaultLaps);
    if (_request.builtWithinFrame)
        game.StartCoroutine(StartAfterUpdate(racers, laps));
    else
        ChosenRace::Start(game, racers, laps);
    return Done{};
}

// As a screen's button or wait starts a race: within the next frame, so its countdown begins in that frame too.
platform::Task RaceRunner::StartAfterUpdate(int racers, int laps) {
    co_await platform::NextFrame();
    ChosenRace::Start(*_game, racers, laps);
}

RaceRunner::Step RaceRunner::WaitForGo() {
    for (std::int64_t i = 0; i < FramesFor(kStartLimitSeconds) && !_goFrame && !_stopped; ++i) Frame();
    if (!_goFrame) return platform::Failure{"the race did not start"};
    _laps.clear();
    std::vector<Controller*> racing;
    for (int i = 0; i < _game->activePlayerCount && i < static_cast<int>(_game->players.size()); ++i) {
        _laps[_game->players[i]] = 0;
        racing.push_back(_game->players[i]);
    }
    _trace.Follow(std::move(racing));
    return Done{};
}

// Ahead of every other handler, so the racers' hardness and everything after is drawn from the restored streams.
void RaceRunner::OnLevelCreated(Level*) {
    if (_request.startStates)
        ReplayStart::Resume(_scene, *_game, *_request.startStates);
    else
        ReplayStart::Begin(_scene, *_game);
}

// The trace as it stood when the player's race was decided is what a replay recorded in the game checks.
void RaceRunner::OnAnnounced() {
    _announced = true;
    _announcedHash = _trace.Hash();
    _announcedSteps = _trace.Steps();
}

int RaceRunner::LapsOfRace() const {
    return _game->gameMode == GameMode::battleRoyale ? std::max(_game->activePlayerCount - 1, 1) : _game->lapCount;
}

bool RaceRunner::Decided() const {
    return static_cast<int>(_game->GetFinishedPlayers().size()) >= _game->activePlayerCount;
}

void RaceRunner::Race() {
    const std::int64_t limit = *_goFrame + FramesFor(SecondsPerLapLimit * static_cast<float>(LapsOfRace()));
    while (!Decided() && _frames < limit && !_stopped) Frame();
    _timedOut = !Decided() && !_stopped;
    const std::int64_t announceLimit = _frames + FramesFor(kAnnounceLimitSeconds);
    while (!_timedOut && !_stopped && !_announced && _frames < announceLimit) Frame();
}

// Runs after the race manager has handled the lap: whoever it has just put on the finished list is either out
// (eliminated) or over the line.
void RaceRunner::OnLap(Controller* racer) {
    if (!_goFrame) return;
    const int lap = ++_laps[racer];
    const float now = platform::Time::time() - _goTime;
    const std::vector<Controller*>& finished = _game->GetFinishedPlayers();
    for (; _seenFinished < finished.size(); ++_seenFinished) {
        Controller* done = finished[_seenFinished];
        _outcomes[done] = Outcome{!done->IsPlayerAlive(), lap, now};
    }
}

// Winners and finishers first in their order, then the racers still out by laps and live rank, then (in a
// battle royale) the eliminated, the last one out first.
std::vector<Controller*> RaceRunner::Standing() const {
    std::vector<Controller*> arrived;
    std::vector<Controller*> eliminated;
    for (Controller* racer : _game->GetFinishedPlayers()) {
        const auto it = _outcomes.find(racer);
        const bool out = it != _outcomes.end() && it->second.eliminated;
        (out ? eliminated : arrived).push_back(racer);
    }
    std::vector<Controller*> still;
    for (const auto& [racer, laps] : _laps)
        if (std::find(arrived.begin(), arrived.end(), racer) == arrived.end() &&
            std::find(eliminated.begin(), eliminated.end(), racer) == eliminated.end())
            still.push_back(racer);
    std::stable_sort(still.begin(), still.end(), [this](Controller* a, Controller* b) {
        const int lapsA = _laps.at(a);
        const int lapsB = _laps.at(b);
        if (lapsA != lapsB) return lapsA > lapsB;
        if (a->GetPlayerRank() != b->GetPlayerRank()) return a->GetPlayerRank() < b->GetPlayerRank();
        return a->playerID < b->playerID;
    });
    std::vector<Controller*> standing = arrived;
    standing.insert(standing.end(), still.begin(), still.end());
    standing.insert(standing.end(), eliminated.rbegin(), eliminated.rend());
    return standing;
}

RaceResult RaceRunner::Collect() const {
    RaceResult result;
    result.mode = _game->gameMode;
    result.map = _game->currentMapIndex;
    if (const CourseDefinition* course = ReplayCourse::OfRace(*_game)) result.course = course->id;
    result.seed = _request.seed;
    result.lapCount = LapsOfRace();
    result.frames = _frames;
    result.simulatedSeconds = static_cast<double>(_frames) * FrameSeconds;
    result.timedOut = _timedOut;
    result.traceHash = _trace.Hash();
    result.traceSteps = _trace.Steps();
    result.announcedTraceHash = _announcedHash;
    result.announcedTraceSteps = _announcedSteps;
    const std::vector<Controller*> standing = Standing();
    for (int i = 0; i < _game->activePlayerCount && i < static_cast<int>(_game->players.size()); ++i) {
        Controller* racer = _game->players[i];
        RacerResult r;
        r.name = racer->GetPlayerName();
        r.isPlayer = !racer->isAIPlayer;
        r.rank = static_cast<int>(std::find(standing.begin(), standing.end(), racer) - standing.begin()) + 1;
        r.laps = _laps.count(racer) ? _laps.at(racer) : 0;
        if (const auto it = _outcomes.find(racer); it != _outcomes.end()) {
            r.finished = !it->second.eliminated;
            if (it->second.eliminated)
                r.eliminatedOnLap = it->second.lap;
            else
                r.finishTime = it->second.time;
        }
        if (auto* ai = racer->GetComponent<AIPlayerNew>()) r.hardness = static_cast<int>(ai->GetHardnessLevel());
        result.racers.push_back(std::move(r));
    }
    return result;
}

}  // namespace hopline
