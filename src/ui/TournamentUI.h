#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"
#include "platform/services/DateTime.h"
#include "platform/tasks/Task.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class GameObject;
class Label;
}  // namespace hopline::platform

namespace hopline {

class MatchTreeUI;
class TourItem;
class TournamentSearchUI;
struct TournamentPlayer;

// The tournament screen: the four tours with their fees, rewards, cups won and today's courses, the countdown to
// the next daily course change; once a tour is entered, the bracket of the cup and the pairing before each match.
class TournamentUI : public UiPanelBase {
public:
    static inline platform::Instance<TournamentUI> instance;

    std::vector<platform::Ref<TourItem>> tourItems;
    platform::Ref<platform::GameObject> tourListGo;
    platform::Ref<MatchTreeUI> matchUIGo;
    platform::Ref<TournamentSearchUI> searchUIGo;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> topGoldButton;
    platform::Ref<platform::Label> timerText;
    platform::Ref<platform::Label> goldText;
    platform::Ref<platform::GameObject> plusButton;
    bool isSetup = false;
    bool isOpenedAnyTour = false;
    platform::DateTime currentTime;
    std::int64_t secondToNextMap = 0;

    void Bind(const UiWidgets& widgets) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(bool value) override;
    void Back() override;

    void SetupTourItems();
    void UpdateTourItems();
    void SetTimer();
    void SetupMatchScreen();
    void OpenSearchPanel(const TournamentPlayer& opponentPlayer);
    void OpenMatchUI();

private:
    platform::Task CountDownToNextMap();
    void StartCountdown();
    void StopCountdown();
    void OpenTourList();
    void ShowTime();
    void OnGoldCountChanged(int gold);
    void OnSeasonCompleted(int season);

    platform::Coroutine _countdown;
    bool _followsGold = false;
    bool _subscribed = false;
};

}  // namespace hopline
