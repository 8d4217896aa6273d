/*
 * Runs the tournament screen, which shows one of three parts: the tour list, the match tree or the
 * opponent search. Show prepares the tiles on its first call, then refreshes timer and gold and
 * opens the list unless a tour is active. SetTimer takes the remaining seconds from the tournament
 * manager; a coroutine counts them down and asks again at zero. Gold is followed only while the
 * panel is shown, season changes from Start to OnDestroy.
 */
#include "ui/TournamentUI.h"

#include <string>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/services/SystemClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"
#include "ui/MatchTreeUI.h"
#include "ui/TourItem.h"
#include "ui/TournamentSearchUI.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void TournamentUI::Bind(const UiWidgets& w) {
    tourListGo = w.Find("tourListGo");
    matchUIGo = w.Get<MatchTreeUI>("matchUIGo");
    // The match tree finds its widgets in the same set, so it is bound here and needs no call of
    // its own.
    matchUIGo->Bind(w);
    closeButton = w.Get<platform::Button>("closeButton");
    topGoldButton = w.Get<platform::Button>("topGoldButton");
    timerText = w.Get<platform::Label>("timerText");
    goldText = w.Get<platform::Label>("goldText");
    plusButton = w.Find("plusButton");
}

void TournamentUI::Awake() { platform::SceneSingleton::Claim(instance, this); }

void TournamentUI::Start() {
    platform::Ref<TournamentUI> self = this;
    closeButton->onClick.Subscribe([self] {
        if (self) self->Back();
    });
    topGoldButton->onClick.Subscribe([] {
        if (UiManagerNew* ui = UiManagerNew::Instance) ui->OpenGoldPopup();
    });
    SeasonManager::OnSeasonCompleted.Subscribe(this, &TournamentUI::OnSeasonCompleted);
    // OnDestroy checks this flag, since the panel can go without Start having run.
    _subscribed = true;
}

void TournamentUI::OnDestroy() {
    if (_subscribed) SeasonManager::OnSeasonCompleted.Unsubscribe(this, &TournamentUI::OnSeasonCompleted);
    if (_followsGold) GameManager::GoldCountChanged.Unsubscribe(this, &TournamentUI::OnGoldCountChanged);
    platform::SceneSingleton::Release(instance, this);
}

// A new season may open a tour.
void TournamentUI::OnSeasonCompleted(int season) {
    // Before the first Show there is nothing to refresh: SetupTourItems will read the season then.
    if (!isSetup) return;
    TournamentManager* tournaments = TournamentManager::instance;
    for (const auto& item : tourItems) {
        TourInfo* tour = item && tournaments ? tournaments->GetTourInfo(item->tourID) : nullptr;
        // Only the tours opening at exactly this season are set up again. It takes SetupItem, as
        // UpdateItem leaves a locked tile locked.
        if (tour && tour->openLevel == season) item->SetupItem();
    }
}

void TournamentUI::Show(bool value) {
    UiPanelBase::Show(value);
    if (!value) {
        if (_followsGold) GameManager::GoldCountChanged.Unsubscribe(this, &TournamentUI::OnGoldCountChanged);
        _followsGold = false;
        return;
    }
    TournamentManager* tournaments = TournamentManager::instance;
    if (!isSetup) {
        isSetup = true;
        // The tiles must be set up before SetTimer runs below, which may call UpdateItem on them,
        // and that refreshes the course only of tiles already marked open.
        SetupTourItems();
        if (tournaments) tournaments->activeTourID = -1;
        OpenTourList();
    }
    SetTimer();
    // The event reports only later changes, so the present balance is written by hand first.
    if (GameManager* game = GameManager::Instance) OnGoldCountChanged(game->GoldCount());
    // The flag keeps a second Show(true) from subscribing twice.
    if (!_followsGold) GameManager::GoldCountChanged.Subscribe(this, &TournamentUI::OnGoldCountChanged);
    _followsGold = true;
    // With a tour under way the list stays shut, so the player returns to the part that was last
    // open.
    if (!tournaments || tournaments->activeTourID == -1) {
        OpenTourList();
        StartCountdown();
    }
}

void TournamentUI::OnGoldCountChanged(int gold) { goldText->SetText(std::to_string(gold)); }

void TournamentUI::Back() {
    StopCountdown();
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::MainMenu);
}

void TournamentUI::SetupTourItems() {
    for (const auto& item : tourItems)
        if (item) item->SetupItem();
}

void TournamentUI::UpdateTourItems() {
    for (const auto& item : tourItems)
        if (item) item->UpdateItem();
}

// The daily course change: a change refreshes today's course of every tour.
void TournamentUI::SetTimer() {
    TournamentManager* tournaments = TournamentManager::instance;
    if (!tournaments) return;
    const MapOfTheDayCountdown countdown = tournaments->UpdateMapOfTheDay();
    currentTime = platform::SystemClock::Now();
    // The manager decides whether there is a countdown to show; the timer text follows it.
    isOpenedAnyTour = !countdown.hidden;
    timerText->gameObject()->SetActive(isOpenedAnyTour);
    secondToNextMap = countdown.seconds;
    ShowTime();
    // Runs after the manager has moved to the new maps, so the tiles read the new courses.
    if (countdown.changed) UpdateTourItems();
}

void TournamentUI::ShowTime() {
    // Clamped for display only: a count below zero shows as 0:0:0, while 3725 s splits into 1 h, 2
    // min and 5 s.
    const auto seconds = static_cast<int>(std::max<std::int64_t>(secondToNextMap, 0));
    timerText->SetText(platform::NumberFormat::Clock(
        seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

platform::Task TournamentUI::CountDownToNextMap() {
    while (true) {
        co_await platform::WaitForSeconds(1);
        --secondToNextMap;
        ShowTime();
        // SetTimer sets a fresh count, and the same loop goes on with it. If that is still zero or
        // less, the next second asks again.
        if (secondToNextMap <= 0) SetTimer();
    }
}

void TournamentUI::StartCountdown() {
    // Stops the earlier loop first; two at once would take two seconds off the count every second.
    StopCountdown();
    _countdown = StartCoroutine(CountDownToNextMap());
}

void TournamentUI::StopCountdown() { StopCoroutine(_countdown); }

void TournamentUI::OpenTourList() {
    tourListGo->SetActive(true);
    matchUIGo->gameObject()->SetActive(false);
    if (TournamentSearchUI* search = searchUIGo.Get()) search->gameObject()->SetActive(false);
}

void TournamentUI::SetupMatchScreen() {
    tourListGo->SetActive(false);
    matchUIGo->SetupTree();
    // The list and its timer are out of sight from here; Show starts the countdown again when it
    // next opens the list.
    StopCountdown();
}

void TournamentUI::OpenSearchPanel(const TournamentPlayer& opponentPlayer) {
    matchUIGo->gameObject()->SetActive(false);
    // SetPlayers also switches the search panel on, and the match starts by itself after the
    // pairing time.
    if (TournamentSearchUI* search = searchUIGo.Get()) search->SetPlayers(opponentPlayer);
}

void TournamentUI::OpenMatchUI() {
    tourListGo->SetActive(false);
    if (TournamentSearchUI* search = searchUIGo.Get()) search->gameObject()->SetActive(false);
    matchUIGo->gameObject()->SetActive(true);
}

}  // namespace hopline
