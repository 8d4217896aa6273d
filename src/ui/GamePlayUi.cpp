/*
 * Drives the widgets shown during a race. Show sets them up from the race manager's mode flags and
 * the remote settings; after that, lap, elimination, gold and clock updates each rewrite their own
 * label. Gold arrives through an event tied to enabling and disabling, while the record clock's
 * subscriptions are counted from Show to OnDestroy.
 */
#include "ui/GamePlayUi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "progression/MapRecordManager.h"
#include "progression/RemoteConfigController.h"
#include "ui/FinalLapTextAnim.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;

}  // namespace

void GamePlayUi::Bind(const UiWidgets& w) {
    lapGo = w.Find("lapGo");
    lapText = w.Get<platform::Label>("lapText");
    eliminateGo = w.Find("eliminateGo");
    eliminateText = w.Get<platform::Label>("eliminateText");
    goldPanel = w.Find("goldPanel");
    goldText = w.Get<platform::Label>("goldText");
    timePanel = w.Find("timePanel");
    timeText = w.Get<platform::Label>("timeText");
    finalLapTextAnim = w.Get<FinalLapTextAnim>("finalLapTextAnim");
    // Both the animation and this widget are used without a test, so the layout has to contain
    // them.
    finalLapTextAnim->finalLapTextForeign = w.Find("finalLapTextForeign")->transform();
}

void GamePlayUi::OnEnable() { GameManager::GoldCountChanged.Subscribe(this, &GamePlayUi::OnGoldCountChanged); }

void GamePlayUi::OnDisable() { GameManager::GoldCountChanged.Unsubscribe(this, &GamePlayUi::OnGoldCountChanged); }

// Takes back as many subscriptions as the counter holds, so the static event is not left calling a
// destroyed screen.
void GamePlayUi::OnDestroy() {
    for (; _timerSubscriptions > 0; --_timerSubscriptions)
        MapRecordManager::OnTimeChanged.Unsubscribe(this, &GamePlayUi::Instance_OnTimeChanged);
}

void GamePlayUi::OnGoldCountChanged(int gold) { goldText->SetText(std::to_string(gold)); }

// True for a bonus race set to fewer than two laps, where a lap counter and a final-lap banner
// would tell the player nothing.
bool GamePlayUi::BonusWithoutLaps() {
    const GameManager* game = GameManager::Instance;
    return game && game->isBonusMode && Remote::LapCountOnBonus < 2;
}

void GamePlayUi::Show(bool value) {
    UiPanelBase::Show(value);
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // Fixed-lap races show the counter; battle royale does so only when the setting allows it.
    const bool laps = (game->gameMode == GameMode::fixedLap || Remote::ShowLapOnBR) && !BonusWithoutLaps();
    lapGo->SetActive(laps);
    // Starts at zero laps done. In a race of one lap this is already the final lap, so its text
    // appears straight away.
    SetLapCount(0, game->lapCount);
    eliminateGo->SetActive(false);
    goldText->SetText(std::to_string(game->GoldCount()));
    goldPanel->SetActive(Remote::InGameGold || game->isBonusMode);
    timePanel->SetActive(game->isRecordMode);
    if (game->isRecordMode) {
        // Clears the time of the previous run, which would otherwise stand until the first tick.
        timeText->SetText("00.00");
        MapRecordManager::OnTimeChanged.Subscribe(this, &GamePlayUi::Instance_OnTimeChanged);
        ++_timerSubscriptions;
    } else if (_timerSubscriptions > 0) {
        MapRecordManager::OnTimeChanged.Unsubscribe(this, &GamePlayUi::Instance_OnTimeChanged);
        --_timerSubscriptions;
    }
}

// `current` counts finished laps, so the label is one ahead: (0, 3) gives "1/3", and (2, 3) gives
// the final-lap text in place of "3/3". At (3, 3) the race is over and the label stays as it was.
void GamePlayUi::SetLapCount(int current, int max) {
    const int shown = current + 1;
    if (shown > max) return;
    lapText->SetText(std::to_string(shown) + "/" + std::to_string(max));
    if (shown != max) return;
    lapText->SetText(MultiLanguageControl::GetText(TextKeys::finalLap));
    if (!BonusWithoutLaps())
        if (FinalLapTextAnim* banner = finalLapTextAnim.Get()) banner->StartAnimation();
}

std::string GamePlayUi::HexOf(const platform::Color& color) {
    // The clamp keeps each channel within 0 to 255, hence two hex digits, so six digits and the
    // end mark fit the buffer. For example, (1, 0.5, 0) becomes 255, 128, 0 and so "FF8000".
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return hex;
}

void GamePlayUi::SetEliminateInfo(int, const std::string& playerName, const platform::Color& color) {
    eliminateGo->SetActive(true);
    const std::string name = "<color=#" + HexOf(color) + ">" + playerName + "</color>";
    // The name goes in at the "*" of the translated sentence, so each language can place it where
    // its word order needs it.
    eliminateText->SetText(FillMark(MultiLanguageControl::GetText(TextKeys::eliminateText), "*", name));
}

void GamePlayUi::HideEliminateNotice() { eliminateGo->SetActive(false); }

void GamePlayUi::Instance_OnTimeChanged(float time) {
    timeText->SetText(platform::NumberFormat::Pattern(time, "00.00"));
}

}  // namespace hopline
