#include "audio/GameSounds.h"

#include <algorithm>

#include "audio/SoundSettings.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBook.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"

namespace hopline {
namespace {

using platform::Mixer;

const char* NameOf(RacerMoment moment) {
    switch (moment) {
        case RacerMoment::Jump:
            return "jump";
        case RacerMoment::DoubleJump:
            return "doubleJump";
        case RacerMoment::WallJump:
            return "wallJump";
        case RacerMoment::Land:
            return "land";
        case RacerMoment::Trampoline:
            return "trampoline";
        case RacerMoment::Swing:
            return "swing";
        case RacerMoment::Rope:
            return "rope";
        case RacerMoment::Zipline:
            return "zipline";
        case RacerMoment::Ladder:
            return "ladder";
        case RacerMoment::AirBoots:
            return "airBoots";
        case RacerMoment::Coin:
            return "coin";
    }
    return "";
}

// The laps a race lasts: one fewer than the racers in a battle royale, the lap count otherwise.
int LapsOfRace(const GameManager& game) {
    return game.gameMode == GameMode::battleRoyale ? std::max(game.activePlayerCount - 1, 1) : game.lapCount;
}

}  // namespace

// The sounds are made on the first frame, once the file to make them from is known.
void GameSounds::Start() {
    platform::Result<std::vector<platform::SoundRecipe>> recipes = platform::SoundBook::Load(soundsFile);
    if (!recipes) platform::Log::Warning("the game plays without sound: {}", recipes.Error());
    if (recipes)
        for (const platform::SoundRecipe& recipe : *recipes) Mixer::Add(recipe);
    SoundSettings::Apply();
}

void GameSounds::Awake() {
    RacerMoments::Happened.Subscribe(this, &GameSounds::OnMoment);
    GameManager::CountdownEvent.Subscribe(this, &GameSounds::OnCountdown);
    GameManager::LevelCreatedEvent.Subscribe(this, &GameSounds::OnLevelCreated);
    GameManager::GameFinishedEvent.Subscribe(this, &GameSounds::OnGameFinished);
    GameManager::LoadingFinishedEvent.Subscribe(this, &GameSounds::OnLoadingFinished);
    platform::Button::PressedEvent.Subscribe(this, &GameSounds::OnButtonPressed);
}

void GameSounds::OnDestroy() {
    RacerMoments::Happened.Unsubscribe(this, &GameSounds::OnMoment);
    GameManager::CountdownEvent.Unsubscribe(this, &GameSounds::OnCountdown);
    GameManager::LevelCreatedEvent.Unsubscribe(this, &GameSounds::OnLevelCreated);
    GameManager::GameFinishedEvent.Unsubscribe(this, &GameSounds::OnGameFinished);
    GameManager::LoadingFinishedEvent.Unsubscribe(this, &GameSounds::OnLoadingFinished);
    platform::Button::PressedEvent.Unsubscribe(this, &GameSounds::OnButtonPressed);
    Mixer::StopMusic();
}

void GameSounds::Update() {
    if (platform::Input::MuteDown()) SoundSettings::SetMuted(!SoundSettings::Muted());
    HearLaps();
}

// Only the player's own racer is heard; the computer racers' jumps would drown the player's.
void GameSounds::OnMoment(Controller* racer, RacerMoment moment) {
    if (racer && !racer->isAIPlayer) Mixer::Play(NameOf(moment));
}

void GameSounds::OnCountdown(int step) { Mixer::Play(step > 0 ? "countdown" : "go"); }

void GameSounds::OnLevelCreated(Level*) {
    _playerLaps = 0;
    _finishedHeard = 0;
    Mixer::PlayMusic("raceMusic");
}

void GameSounds::OnGameFinished(GameMode, int rank) {
    HearLaps();
    Mixer::Play(rank == 1 ? "win" : "loss");
    Mixer::PlayMusic("menuMusic");
}

void GameSounds::OnLoadingFinished() { Mixer::PlayMusic("menuMusic"); }

void GameSounds::OnButtonPressed(platform::Button*) { Mixer::Play("button"); }

void GameSounds::HearLaps() {
    const GameManager* game = GameManager::Instance;
    if (!game || game->players.empty()) return;
    const std::vector<Controller*>& finished = game->GetFinishedPlayers();
    // In a battle royale a racer on the list short of the last lap is out; the player's own end is the loss.
    for (; _finishedHeard < finished.size(); ++_finishedHeard) {
        const Controller* racer = finished[_finishedHeard];
        if (game->gameMode == GameMode::battleRoyale && racer->isAIPlayer && racer->GetLapCount() < LapsOfRace(*game))
            Mixer::Play("eliminated");
    }
    const Controller* player = game->players.front();
    if (player->GetLapCount() <= _playerLaps) return;
    _playerLaps = player->GetLapCount();
    // The last line crossed is heard as the win or the loss.
    if (!player->IsPlayerAlive() || _playerLaps >= LapsOfRace(*game)) return;
    Mixer::Play(_playerLaps == LapsOfRace(*game) - 1 ? "finalLap" : "lap");
}

}  // namespace hopline
