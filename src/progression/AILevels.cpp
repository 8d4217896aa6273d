#include "progression/AILevels.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Remote = RemoteConfigController;

constexpr std::string_view kCurrentAILevel = "CurrentAILevel";
constexpr std::string_view kIncreaseAmount = "IncreaseAmount";
constexpr std::string_view kDecreaseAmount = "DecreaseAmount";
constexpr std::string_view kAIStartValueTaken = "AIStartValueTaken";
constexpr int kLowestLevel = 10;
constexpr int kHighestStoredLevel = 100;

}  // namespace

AILevels& AILevels::Instance() { return _instance.Get(); }

// The ceiling applies to readers only: a stored level above a lowered remote ceiling stays until the next write.
// A ceiling set below the floor reads as the floor.
int AILevels::CurrentAILevel() const {
    const int stored = PlayerPrefs::GetInt(kCurrentAILevel, kLowestLevel);
    return std::max(kLowestLevel, std::min(stored, Remote::AIMaxValue));
}

void AILevels::SetCurrentAILevel(int value) {
    PlayerPrefs::SetInt(kCurrentAILevel, std::clamp(value, kLowestLevel, kHighestStoredLevel));
}

int AILevels::IncreaseAmount() const { return PlayerPrefs::GetInt(kIncreaseAmount, 5); }
void AILevels::SetIncreaseAmount(int value) { PlayerPrefs::SetInt(kIncreaseAmount, value); }
int AILevels::DecreaseAmount() const { return PlayerPrefs::GetInt(kDecreaseAmount, 5); }
void AILevels::SetDecreaseAmount(int value) { PlayerPrefs::SetInt(kDecreaseAmount, value); }
bool AILevels::AIStartValueTaken() const { return PlayerPrefs::GetInt(kAIStartValueTaken, 0) == 1; }
void AILevels::SetAIStartValueTaken(bool value) { PlayerPrefs::SetInt(kAIStartValueTaken, value ? 1 : 0); }

void AILevels::ApplyStartOfGame() {
    // The remote start level seeds the level once per installation, and only once it has really arrived.
    if (!AIStartValueTaken() && Remote::ValueTaken) {
        SetCurrentAILevel(Remote::AIStartValue);
        SetAIStartValueTaken(true);
    }
    SetIncreaseAmount(Remote::AIIncreaseValue);
    SetDecreaseAmount(Remote::AIDecreaseValue);
    // A returning player meets slightly easier opponents.
    if (Values::GameCount() > 0) SetCurrentAILevel(CurrentAILevel() - Remote::AISessionDecreaseValue);
}

void AILevels::RaceFinished(int rank) {
    const int level = CurrentAILevel();
    const int next = rank == 1 ? std::min(level + IncreaseAmount(), Remote::AIMaxValue) : level - DecreaseAmount();
    SetCurrentAILevel(next);
    platform::Log::Info("current ai level: {}", CurrentAILevel());
}

int AILevels::DrawHardness() const {
    const int level = CurrentAILevel();
    return platform::Random::Range(level - level / 5, level + 4);
}

int AILevels::DrawTournamentHardness(int tournamentLevel) {
    return platform::Random::Range(tournamentLevel - 10, tournamentLevel + 4);
}

}  // namespace hopline
