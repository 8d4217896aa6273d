/*
 * Shows the result of a tournament match and pays out a won cup. SetWinCondition picks the screen
 * from the manager's tournamentState: an earlier round slides the avatar and ticks the round, the
 * final pays the reward and starts the rays. SetLoseCondition shows only the way out. From there
 * the next-game button reports the win to the manager, while the exits go through Leave, which
 * ends the tour. Bind must run before the rest, because the widgets are used unchecked.
 */
#include "ui/TournamentFinishUi.h"

#include <string>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentManager.h"
#include "ui/AvatarPictures.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

// The slide starts after 0.3 s and takes 0.5 s, so the tick and the next-game button come 0.8 s
// after the panel is set up.
constexpr float kSlideDelay = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCheckFadeSeconds = 0.3f;

}  // namespace

void TournamentFinishUi::Bind(const UiWidgets& w) {
    nextGameButton = w.Get<platform::Button>("nextGameButton");
    exitButton = w.Get<platform::Button>("exitButton");
    championExitButton = w.Get<platform::Button>("championExitButton");
    winPanel = w.Find("winPanel");
    losePanel = w.Find("losePanel");
    championPanel = w.Find("championPanel");
    rewardText = w.Get<platform::Label>("rewardText");
    winAvatarImage = w.Get<platform::RectTransform>("winAvatarImage");
    quarterCheck = w.Get<platform::Image>("quarterCheck");
    semiCheck = w.Get<platform::Image>("semiCheck");
    avatarImage = w.Get<platform::Image>("avatarImage");
    effect = w.Get<platform::RectTransform>("effect");
}

void TournamentFinishUi::Start() {
    platform::Ref<TournamentFinishUi> self = this;
    // Both ways out share one handler, so leaving a lost match and a won cup does the same things.
    for (platform::Button* button : {exitButton.Get(), championExitButton.Get()})
        button->onClick.Subscribe([self] {
            if (self) self->Leave();
        });
    nextGameButton->onClick.Subscribe([] {
        // The bracket advances only on this tap, so while the result shows, tournamentState still
        // names the round just won.
        if (TournamentManager* tournaments = TournamentManager::instance) tournaments->WinTheMatch();
        FinishServices::ShowInterstitial({});
    });
}

void TournamentFinishUi::Leave() {
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::MainMenu);
    // -1 means no tour is entered; TournamentUI reads it on its next Show and opens the tour list
    // instead of a running cup.
    if (TournamentManager* tournaments = TournamentManager::instance) tournaments->activeTourID = -1;
    FinishServices::ShowInterstitial({});
}

// Escape leaves a lost or won cup; a round won goes on only through its button.
void TournamentFinishUi::Back() {
    if (!IsShown()) return;
    // SetWinCondition hides the exit button, so after a won round neither test should pass and
    // Escape does nothing. The test covers the whole hierarchy because a button's own flag says
    // nothing of a hidden panel around it.
    if (exitButton->gameObject()->activeInHierarchy() || championExitButton->gameObject()->activeInHierarchy()) Leave();
}

void TournamentFinishUi::Update() {
    if (!isRotate) return;
    platform::Transform* rays = effect->transform();
    // Scaled by the frame time, so the speed holds at any frame rate: at 50 degrees per second a
    // frame of 0.02 s turns the rays by 1 degree.
    rays->SetLocalEulerAngles(rays->localEulerAngles() +
                              glm::vec3(0, 0, RaysDegreesPerSecond * platform::Time::deltaTime()));
}

void TournamentFinishUi::ShowOnly(platform::GameObject* panel) {
    // Comparing each panel with the wanted one switches the other two off in the same pass, so no
    // earlier result stays on screen.
    for (platform::GameObject* each : {winPanel.Get(), losePanel.Get(), championPanel.Get()})
        each->SetActive(each == panel);
}

// The avatar moves on to the round reached; then the round's tick fades in and the next match may be started.
void TournamentFinishUi::SlideTo(float from, float to, platform::Image* check) {
    platform::RectTransform* avatar = winAvatarImage.Get();
    // Set at once, since the tween waits out its delay first and the avatar would otherwise show
    // at its old place until then.
    avatar->SetAnchoredPosition({from, avatar->anchoredPosition().y});
    platform::Ref<TournamentFinishUi> self = this;
    platform::Ref<platform::Image> tick = check;
    platform::Tween::Value(from, to, kSlideSeconds,
                           [self](float x) {
                               if (!self) return;
                               platform::RectTransform* slid = self->winAvatarImage.Get();
                               // Only x is driven; y is read back each time, so the layout's
                               // height is kept.
                               slid->SetAnchoredPosition({x, slid->anchoredPosition().y});
                           })
        .SetDelay(kSlideDelay)
        .SetLink(this)
        .OnComplete([self, tick] {
            if (!self || !tick) return;
            tick->gameObject()->SetActive(true);
            // Starts fully transparent, so the fade has something to bring in and a tick left
            // opaque by an earlier match does not flash.
            tick->color = platform::Color(1, 1, 1, 0);
            platform::Tween::Color(tick.Get(), glm::vec4(1), kCheckFadeSeconds).SetLink(tick.Get());
            // The button comes on as the fade begins, not after it. Until then it stays hidden, so
            // the player cannot go on in mid-slide.
            self->nextGameButton->gameObject()->SetActive(true);
        });
}

void TournamentFinishUi::SetWinCondition() {
    TournamentManager* tournaments = TournamentManager::instance;
    isRotate = false;
    avatarImage->sprite = AvatarPictures::OfPlayer();
    // Clears what an earlier match left on, because the panel is reused: the branches below switch
    // on only what their round needs.
    for (platform::GameObject* each :
         {nextGameButton->gameObject(), quarterCheck->gameObject(), semiCheck->gameObject(), exitButton->gameObject()})
        each->SetActive(false);
    if (!tournaments) return;
    switch (tournaments->tournamentState) {
        case TournamentState::QuarterFinal:
            ShowOnly(winPanel.Get());
            // Offsets run -236, 0, 236 across the bracket: the quarter-final win moves the avatar
            // from -236 to 0, the semi-final win from 0 to 236.
            SlideTo(-RoundOffset, 0, quarterCheck.Get());
            break;
        case TournamentState::SemiFinal:
            ShowOnly(winPanel.Get());
            quarterCheck->gameObject()->SetActive(true);
            // The quarter-final was won earlier, so its tick is shown at full strength at once;
            // only the new one fades in.
            quarterCheck->color = platform::Color(1);
            SlideTo(0, RoundOffset, semiCheck.Get());
            break;
        case TournamentState::Final: {
            isRotate = true;
            // This branch counts the cup and adds the gold each time it runs, so SetWinCondition
            // must be called once per won final.
            tournaments->IncreaseWinCount();
            ShowOnly(championPanel.Get());
            const TourInfo* tour = tournaments->GetCurrentTourInfo();
            // Without tour data the reward is 0: the text says so and the gold stays as it was.
            const int reward = tour ? tour->reward : 0;
            rewardText->SetText(std::to_string(reward));
            if (GameManager* game = GameManager::Instance) game->SetGoldCount(game->GoldCount() + reward);
            nextGameButton->gameObject()->SetActive(true);
            break;
        }
        case TournamentState::Champion:
            break;
    }
}

void TournamentFinishUi::SetLoseCondition() {
    isRotate = false;
    ShowOnly(losePanel.Get());
    // Needed because SetWinCondition hides this button, and a cup lost after a won round would
    // otherwise have no way out.
    exitButton->gameObject()->SetActive(true);
    TournamentManager* tournaments = TournamentManager::instance;
    if (FinishServices::analytics && tournaments)
        FinishServices::analytics->TournamentLoseEvent(tournaments->activeTourID);
}

}  // namespace hopline
