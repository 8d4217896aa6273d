#include "app/ReplayRecorder.h"

#include <fmt/format.h>

#include <cmath>

#include "app/CourseHash.h"
#include "app/RaceTrace.h"
#include "app/ReplayCourse.h"
#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "movement/Controller.h"
#include "movement/TapInput.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "progression/AILevels.h"
#include "progression/TournamentManager.h"

namespace hopline {
namespace {

// The countdown's first count.
constexpr int kFirstCount = 3;

// A tournament's tour and a bonus race's course set themselves up in the race manager; the kind says which to run.
RaceKind KindOf(const GameManager& game) {
    if (game.isTournamentGame) return RaceKind::tournament;
    if (game.isBonusMode) return RaceKind::bonus;
    return game.isRecordMode ? RaceKind::record : RaceKind::ordinary;
}

}  // namespace

void ReplayRecorder::Awake() {
    // Added once the scene's physics is in place, so it hashes each fixed step after the physics step.
    _trace = &scene()->AddSystem<RaceTrace>();
    GameManager::LevelCreatedEvent.SubscribeFirst(this, &ReplayRecorder::OnLevelCreated);
    GameManager::CountdownEvent.SubscribeFirst(this, &ReplayRecorder::OnCountdown);
    GameManager::GameStartedEvent.Subscribe(this, &ReplayRecorder::OnGameStarted);
    GameManager::GameFinishedEvent.Subscribe(this, &ReplayRecorder::OnGameFinished);
    TapInput::TapTakenEvent.Subscribe(this, &ReplayRecorder::OnTapTaken);
}

void ReplayRecorder::OnDestroy() {
    GameManager::LevelCreatedEvent.Unsubscribe(this, &ReplayRecorder::OnLevelCreated);
    GameManager::CountdownEvent.Unsubscribe(this, &ReplayRecorder::OnCountdown);
    GameManager::GameStartedEvent.Unsubscribe(this, &ReplayRecorder::OnGameStarted);
    GameManager::GameFinishedEvent.Unsubscribe(this, &ReplayRecorder::OnGameFinished);
    TapInput::TapTakenEvent.Unsubscribe(this, &ReplayRecorder::OnTapTaken);
}

Controller* ReplayRecorder::Player() const {
    GameManager* game = GameManager::Instance;
    return game && !game->players.empty() ? game->players.front() : nullptr;
}

// The player's place every few frames of the race, until the player's race is decided.
void ReplayRecorder::Update() {
    Controller* player = Player();
    const TapInput* taps = player ? player->GetComponent<TapInput>() : nullptr;
    if (!_goFrame || _decided || !taps) return;
    const std::int64_t frame = taps->RaceFrames() - *_goFrame;
    const auto index = static_cast<std::size_t>(frame / Replay::PathStride);
    if (frame % Replay::PathStride != 0 || index < _path.size()) return;
    const glm::vec3 at = player->transform()->position();
    // Point i stands for frame i * PathStride; one the frame loop skipped takes the next place seen.
    _path.resize(index + 1, {static_cast<int>(std::lround(at.x * 100)), static_cast<int>(std::lround(at.y * 100))});
}

// The hardness of the computer racers is drawn around the AI level right after this, so this is the level to keep,
// and the streams they draw from are as this finds them.
void ReplayRecorder::OnLevelCreated(Level*) {
    GameManager* game = GameManager::Instance;
    const bool tournament = game && game->isTournamentGame && TournamentManager::instance;
    _aiLevel = tournament ? TournamentManager::instance->GetAiLevel() : AILevels::Instance().CurrentAILevel();
    if (game) _startStates = ReplayStart::Begin(*scene(), *game);
    _builtFrame = platform::Time::frameCount();
    _goFrame.reset();
    _taps.clear();
    _path.clear();
    _finishTime.reset();
    _decided = false;
}

// The race manager counts down from the end of the frame it built the course in, or of the next one.
void ReplayRecorder::OnCountdown(int count) {
    if (count == kFirstCount) _builtWithinFrame = platform::Time::frameCount() == _builtFrame;
}

void ReplayRecorder::OnGameStarted(Level*) {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    Controller* player = Player();
    const TapInput* taps = player ? player->GetComponent<TapInput>() : nullptr;
    _goFrame = taps ? taps->RaceFrames() : 0;
    _goTime = platform::Time::time();
    std::vector<Controller*> racing;
    for (int i = 0; i < game->activePlayerCount && i < static_cast<int>(game->players.size()); ++i)
        racing.push_back(game->players[i]);
    _trace->Restart(std::move(racing));
}

void ReplayRecorder::OnTapTaken(TapInput* taps) {
    Controller* player = Player();
    if (!_goFrame || _decided || !player || taps->gameObject() != player->gameObject()) return;
    _taps.push_back(taps->RaceFrames() - *_goFrame);
}

// A fixed-lap race is decided for the player at the last line; a battle royale is run to its end only by its winner.
void ReplayRecorder::OnGameFinished(GameMode mode, int rank) {
    if (!_goFrame || _decided) return;
    _decided = true;
    if (mode == GameMode::fixedLap || rank == 1) _finishTime = platform::Time::time() - _goTime;
    if (!store) return;
    if (const std::optional<Replay> replay = Current()) store->Keep(*replay);
}

std::optional<Replay> ReplayRecorder::Current() const {
    GameManager* game = GameManager::Instance;
    const CourseDefinition* course = game ? ReplayCourse::OfRace(*game) : nullptr;
    if (!_goFrame || !course) return std::nullopt;
    Replay replay;
    replay.version = HOPLINE_VERSION;
    replay.course = course->id;
    platform::Result<std::string> hash = CourseHash(courseFolder / std::filesystem::path(course->file).filename());
    if (!hash) {
        platform::Log::Warning("replay not kept: {}", hash.Error());
        return std::nullopt;
    }
    replay.courseHash = *hash;
    replay.seed = platform::Random::Seed();
    replay.looksSeed = platform::Random::LooksSeed(replay.seed);
    replay.startStates = _startStates;
    replay.builtWithinFrame = _builtWithinFrame;
    replay.mode = game->gameMode;
    replay.kind = KindOf(*game);
    replay.racers = game->activePlayerCount;
    replay.laps = game->lapCount;
    replay.aiLevel = _aiLevel;
    replay.taps = _taps;
    replay.traceHash = fmt::format("{:016x}", _trace->Hash());
    replay.traceSteps = _trace->Steps();
    replay.finishTime = _finishTime;
    replay.path = _path;
    return replay;
}

}  // namespace hopline
