/*
 * Runs a knock-out cup and the daily map change of the tours. EnterTournament takes the fee and
 * fills the quarter-final list; PlayMatch then shows the entrant at index 1 as the opponent, and
 * WinTheMatch builds the next, shorter list and moves tournamentState on. That state decides which
 * list counts, so list and state have to change together. The cup lives in this object, while the
 * map day and the time of the next change live in the preferences store. Screens, shop and
 * opponents are reached through ProgressionServices and skipped when absent, but entering a tour
 * needs the race service.
 */
#include "progression/TournamentManager.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/services/SystemClock.h"
#include "progression/AILevels.h"
#include "progression/IntListText.h"
#include "progression/ProgressionServices.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using platform::DateTime;
using platform::Log;
using platform::PlayerPrefs;
using platform::Random;
using Services = ProgressionServices;

constexpr std::string_view kTournamentDay = "tournamentDay";
constexpr std::string_view kNextMapTime = "nextMapTime";
// Together with the player this makes the eight entrants that WinTheMatch expects.
constexpr int kAiEntrants = 7;
// Percent: a draw from 0 to 99 falls below 60 in 60 of 100 cases.
constexpr int kColorSkinChance = 60;
constexpr int kFirstColorSkin = 15;
constexpr int kLastColorSkin = 19;
constexpr int kLowestMatchLevel = 5;

bool IsColorSkin(int skinID) { return skinID >= kFirstColorSkin && skinID <= kLastColorSkin; }

TournamentPlayer DrawAiEntrant() {
    TournamentPlayer entrant(false);
    if (Services::opponents) entrant.playerName = Services::opponents->GetRandomName();
    // A shirt is only shown: its draws leave the bracket's alone.
    entrant.skinIsColor = Random::Looks().Range(0, 99) < kColorSkinChance;
    if (entrant.skinIsColor) {
        entrant.skinID = Random::Looks().Range(kFirstColorSkin, kLastColorSkin);
        return entrant;
    }
    // Without a store or items the entrant keeps skin 0. With 25 items the draw covers 0 to 24 and
    // repeats on 15 to 19, so a plain shirt is not mistaken for a colour skin.
    const int count = Services::store ? Services::store->FirstItemTypeCount() : 0;
    // Ids from 0 always lie below the colour skins, so the draw ends.
    if (count > 0) {
        do entrant.skinID = Random::Looks().Range(0, count - 1);
        while (IsColorSkin(entrant.skinID));
    }
    return entrant;
}

// One of the two entrants at first and first + 1, each as likely.
const TournamentPlayer& WinnerOf(const std::vector<TournamentPlayer>& entrants, int first) {
    return entrants[static_cast<std::size_t>(Random::Range(first, first + 1))];
}

}  // namespace

void TournamentManager::Awake() { _duplicate = !platform::SceneSingleton::Claim(instance, this); }

void TournamentManager::OnDestroy() {
    // A duplicate did not get the shared slot, so its end must not release the slot of the object
    // that holds it.
    if (!_duplicate) platform::SceneSingleton::Release(instance, this);
}

void TournamentManager::EnterTournament(int tourID) {
    ProgressionServices::Race* race = Services::race;
    TourInfo* tour = GetTourInfo(tourID);
    // A bad tour id or an absent race service ends in the same popup as too little gold. A balance
    // equal to the fee is enough and leaves 0. Nothing of the running cup has changed at this
    // point.
    if (!race || !tour || race->GoldCount() < tour->entryFee) {
        Log::Info("not enough gold id: {}", tourID);
        if (Services::panels) Services::panels->OpenGoldPopup();
        return;
    }
    Log::Info("you can enter tour id: {}", tourID);
    // Back at the quarter-final, the semi-final and final lists may still hold an earlier cup.
    // They are not read before WinTheMatch has overwritten them.
    tournamentState = TournamentState::QuarterFinal;
    race->SetGoldCount(race->GoldCount() - tour->entryFee);
    SetPlayers();
    if (Services::tournamentScreen) Services::tournamentScreen->SetupMatchScreen();
    activeTourID = tourID;
    race->UpdatePlayerCharacterForTournament();
}

void TournamentManager::SetPlayers() {
    playersInTournament.clear();
    TournamentPlayer me(true);
    me.playerName = Values::Nickname();
    if (Services::store) me.skinID = Services::store->GetActiveSkinID();
    // The player has to go in first: index 0 is carried into each later round and
    // GetMyPlayerSkinID reads the front entry.
    playersInTournament.push_back(me);
    for (int i = 0; i < kAiEntrants; ++i) playersInTournament.push_back(DrawAiEntrant());
}

const std::vector<TournamentPlayer>* TournamentManager::EntrantsOfCurrentStage() const {
    switch (tournamentState) {
        case TournamentState::QuarterFinal:
            return &playersInTournament;
        case TournamentState::SemiFinal:
            return &playersInSemiFinals;
        case TournamentState::Final:
            return &playersInFinals;
        case TournamentState::Champion:
            return nullptr;
    }
    return nullptr;
}

void TournamentManager::PlayMatch() {
    const std::vector<TournamentPlayer>* entrants = EntrantsOfCurrentStage();
    if (!entrants) return;
    // True before the first cup, when the state is already QuarterFinal but the list is empty.
    if (entrants->size() < 2) {
        Log::Warning("TournamentManager: no opponent to play; enter a tour first");
        return;
    }
    // The player sits at index 0, so the other half of the first pair is the opponent in every
    // round.
    const TournamentPlayer& opponent = (*entrants)[1];
    if (Services::tournamentScreen) Services::tournamentScreen->OpenSearchPanel(opponent);
    if (Services::opponents) Services::opponents->SetAi1ForTournament(opponent.skinID);
}

void TournamentManager::WinTheMatch() {
    switch (tournamentState) {
        case TournamentState::QuarterFinal:
            if (playersInTournament.size() < 8) return Log::Warning("TournamentManager: the cup has no entrants");
            // The pair 0-1 needs no draw because the player has won it. If 3, 4 and 7 win the
            // others, the new list is 0, 3, 4, 7, and entrant 3 is the next opponent. A braced
            // list is evaluated left to right, so the draws keep the order of the pairs.
            playersInSemiFinals = {playersInTournament[0], WinnerOf(playersInTournament, 2),
                                   WinnerOf(playersInTournament, 4), WinnerOf(playersInTournament, 6)};
            tournamentState = TournamentState::SemiFinal;
            break;
        case TournamentState::SemiFinal:
            if (playersInSemiFinals.size() < 4) return Log::Warning("TournamentManager: the cup has no semi-finals");
            playersInFinals = {playersInSemiFinals[0], WinnerOf(playersInSemiFinals, 2)};
            tournamentState = TournamentState::Final;
            break;
        case TournamentState::Final:
            Log::Info("win the cup");
            // The stored cup count is not raised here; IncreaseWinCount does that as a separate
            // call.
            tournamentState = TournamentState::Champion;
            break;
        case TournamentState::Champion:
            break;
    }
    if (Services::tournamentScreen) {
        Services::tournamentScreen->OpenMatchUI();
        Services::tournamentScreen->GoToNextStep();
    }
    if (Services::panels) Services::panels->ShowTournamentPanel();
}

void TournamentManager::IncreaseWinCount() {
    TourInfo* tour = GetCurrentTourInfo();
    if (!tour) return;
    // Stored before the tour items are refreshed, so they can read the new count.
    tour->SetWinCount(tour->winCount() + 1);
    if (Services::tournamentScreen) Services::tournamentScreen->UpdateTourItems();
    if (Services::analytics) Services::analytics->TournamentWinEvent(activeTourID);
}

TourInfo* TournamentManager::GetTourInfo(int index) {
    if (index < 0 || index >= static_cast<int>(tours.size())) {
        Log::Warning("TournamentManager index exceeded: {}", index);
        return nullptr;
    }
    // Points into the tours vector, so it must not be kept across a change of that list.
    return &tours[static_cast<std::size_t>(index)];
}

TourInfo* TournamentManager::GetCurrentTourInfo() {
    // No warning here, unlike GetTourInfo: -1 is the normal value until a cup is entered.
    if (activeTourID < 0 || activeTourID >= static_cast<int>(tours.size())) return nullptr;
    return &tours[static_cast<std::size_t>(activeTourID)];
}

int TournamentManager::GetMyPlayerSkinID() const {
    return playersInTournament.empty() ? 0 : playersInTournament.front().skinID;
}

int TournamentManager::ShowInfoPopup(int season) const {
    for (const TourInfo& tour : tours)
        if (tour.openLevel == season) return tour.tourID;
    return -1;
}

void TournamentManager::SetAilevelsFromRemoteConfig() {
    std::vector<float> factors;
    // The list holds tenths, as it carries whole numbers: "10,11,12,13" becomes the factors 1.0,
    // 1.1, 1.2 and 1.3 for tours 0 to 3.
    for (int tenths : ReadIntList(RemoteConfigController::AiHardnessForTournament, "AiHardnessForTournament"))
        factors.push_back(static_cast<float>(tenths) / 10.0f);
    aiLevelsForTournament = std::move(factors);
}

int TournamentManager::GetAiLevel() const {
    const int level = AILevels::Instance().CurrentAILevel();
    // Until a list has been read, the level goes out neither scaled nor clamped. An empty list
    // counts as read: the factor is then 1 and the clamp applies.
    if (!aiLevelsForTournament) return level;
    const std::vector<float>& factors = *aiLevelsForTournament;
    const bool hasFactor = activeTourID >= 0 && activeTourID < static_cast<int>(factors.size());
    const float factor = hasFactor ? factors[static_cast<std::size_t>(activeTourID)] : 1.0f;
    const int scaled = static_cast<int>(factor * static_cast<float>(level));
    // With a maximum of 90, level 45 at factor 1.2 gives 54, level 85 gives 102 and is cut to 90,
    // and level 4 at factor 1 is raised to 5. The lower bound is applied last, so it wins over a
    // maximum below 5.
    return std::max(kLowestMatchLevel, std::min(scaled, RemoteConfigController::AIMaxValue));
}

MapOfTheDayCountdown TournamentManager::UpdateMapOfTheDay() {
    MapOfTheDayCountdown countdown;
    // No stored time means the tours have not opened yet. Nothing is written while they stay
    // closed, so the first day starts when the player reaches the first tour's season.
    if (NextMapTime().IsMinValue()) {
        if (tours.empty() || SeasonManager::CurrentSeason() < tours.front().openLevel) {
            countdown.hidden = true;
            return countdown;
        }
        SetNextMapTime(platform::SystemClock::Now().AddDays(1));
        SetTournamentDay(0);
    }
    const DateTime now = platform::SystemClock::Now();
    std::chrono::seconds span = NextMapTime() - now;
    Log::Info("total days: {} --- {} ---- {}", span.count() / 86400, NextMapTime().ToString(), now.ToString());
    if (span.count() <= 0) {
        // However many days were missed, the map moves on once and the next change comes within a day.
        const std::int64_t wholeDays = span.count() / 86400;
        // The division rounds toward zero. At 200000 seconds late, wholeDays is -2, the time moves
        // on 3 days and 59200 seconds remain. Exactly on time, it moves 1 day and 86400 remain.
        SetNextMapTime(NextMapTime().AddDays(1 - wholeDays));
        span = NextMapTime() - now;
        SetTournamentDay(TournamentDay() + 1);
        countdown.changed = true;
    }
    countdown.seconds = span.count();
    return countdown;
}

int TournamentManager::TournamentDay() { return PlayerPrefs::GetInt(kTournamentDay, 0); }

void TournamentManager::SetTournamentDay(int value) {
    PlayerPrefs::SetInt(kTournamentDay, value);
    Log::Info("tournament day: {}", value);
}

DateTime TournamentManager::NextMapTime() {
    // Text that cannot be parsed counts as not set, so UpdateMapOfTheDay starts again from day 0
    // once a tour is open.
    return DateTime::Parse(PlayerPrefs::GetString(kNextMapTime)).value_or(DateTime::MinValue());
}

void TournamentManager::SetNextMapTime(const DateTime& value) {
    // The text must be readable by DateTime::Parse, or the time would count as not set on the next
    // read.
    PlayerPrefs::SetString(kNextMapTime, value.ToString());
}

}  // namespace hopline
