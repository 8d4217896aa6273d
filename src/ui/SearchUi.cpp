/*
 * Plays the search for opponents as a timed sequence over the slots in players. StartForSearching
 * fixes the number of racers, lays out and clears the slots, fills in the player's own at once and
 * starts the Search coroutine, which names one opponent after each random wait and widens the bar
 * by an equal share. Bind has to come first, since it measures the full bar length that both use,
 * and Start loads the tips from which Show picks. The stored callback runs last, after a final
 * pause.
 */
#include "ui/SearchUi.h"

#include <algorithm>

#include "core/GameManager.h"
#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "movement/Controller.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/ProgressionServices.h"
#include "ui/MainMenuUi.h"
#include "ui/SearchingPlayer.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

// With five racers there are four random waits and the last one, so a search takes about 2.2 to 3
// seconds.
constexpr float kShortestWait = 0.3f;
constexpr float kLongestWait = 0.5f;
constexpr float kLastWait = 1.0f;
constexpr float kNameHeight = 2.2f;
constexpr float kNameStagger = 0.45f;

}  // namespace

void SearchUi::Bind(const UiWidgets& w) {
    tipText = w.Get<platform::Label>("tipText");
    loadingBar = w.Get<platform::RectTransform>("loadingBar");
    titleImage = w.Find("titleImage");
    titleImageText = w.Get<platform::Label>("titleImageText");
    titleText = w.Get<platform::Label>("titleText");
    titleTextUnderlay = w.Get<platform::Label>("titleTextUnderlay");
    if (platform::RectTransform* bar = loadingBar.Get()) {
        // Read before the bar is emptied, or the full length would be stored as zero.
        _loadingBarFullLength = bar->size().x;
        bar->SetWidth(0);
    }
}

void SearchUi::Start() {
    const auto text = [](std::string_view key) { return MultiLanguageControl::GetText(key); };
    // Tips are looked up once, in the language set at this moment, while Show looks up the title
    // each time.
    _tipsForBattleRoyalMode = {text(TextKeys::lastManTip1), text(TextKeys::genericTip1), text(TextKeys::genericTip2)};
    _tipsForFixedLapMode = {FillMark(text(TextKeys::classicModeTip1), "*", "3"), text(TextKeys::genericTip1),
                            text(TextKeys::genericTip2)};
    if (platform::RectTransform* bar = loadingBar.Get()) bar->SetWidth(0);
}

void SearchUi::Show(bool value) {
    UiPanelBase::Show(value);
    if (!value) return;
    GameManager* game = GameManager::Instance;
    const bool fixedLap = game && game->gameMode == GameMode::fixedLap;
    const std::string title =
        MultiLanguageControl::GetText(fixedLap ? TextKeys::classicMode : TextKeys::lastManStanding);
    titleText->SetText(title);
    titleTextUnderlay->SetText(title);
    titleImageText->SetText(title);
    const std::vector<std::string>& tips = fixedLap ? _tipsForFixedLapMode : _tipsForBattleRoyalMode;
    if (!tips.empty())
        tipText->SetText(tips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(tips.size()) - 1))]);
    const bool english = MultiLanguageControl::CurrentLanguage() == Languages::EN;
    titleImage->SetActive(english);
    titleText->gameObject()->SetActive(!english);
    titleTextUnderlay->gameObject()->SetActive(!english);
}

void SearchUi::PlaceSlots(int count) {
    std::vector<SearchingPlayer*> active;
    for (std::size_t i = 0; i < players.size(); ++i) {
        SearchingPlayer* slot = players[i].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(static_cast<int>(i) < count);
        if (static_cast<int>(i) < count) active.push_back(slot);
    }
    // Spacing counts only the slots in use, so a missing slot leaves no gap. Three at 0.9 apart
    // stand at z 0, 0.9 and 1.8 here, and taking off half the span moves them to -0.9, 0 and 0.9.
    for (std::size_t k = 0; k < active.size(); ++k) {
        glm::vec3 local = active[k]->transform()->localPosition();
        local.z = spaceBetweenCharacters * static_cast<float>(k);
        active[k]->transform()->SetLocalPosition(local);
        // Neighbours' names stand at two heights, so long names do not run into each other.
        if (platform::WorldText* name = active[k]->playerName.Get()) {
            glm::vec3 above = name->transform()->localPosition();
            above.y = kNameHeight + (k % 2 == 1 ? kNameStagger : 0.0f);
            name->transform()->SetLocalPosition(above);
        }
    }
    if (active.empty()) return;
    const glm::vec3 half =
        (active.back()->transform()->localPosition() - active.front()->transform()->localPosition()) * 0.5f;
    for (SearchingPlayer* slot : active) slot->transform()->SetLocalPosition(slot->transform()->localPosition() - half);
}

void SearchUi::StartForSearching(std::function<void()> callback) {
    GameManager* game = GameManager::Instance;
    // At least one racer and no more than there are slots: six racers with five slots give 5.
    // Search indexes players by this count, and the division below needs it above zero.
    const int count =
        std::clamp(game ? game->GetActivePlayerCount() : 1, 1, std::max(static_cast<int>(players.size()), 1));
    PlaceSlots(count);
    // Cleared before the player's name goes in, so slots still waiting show neither figure nor
    // name from the last search.
    for (auto& slot : players)
        if (slot) slot->ResetPlayer();
    _searchFinished = std::move(callback);
    UiManagerNew* ui = UiManagerNew::Instance;
    MainMenuUi* menu = ui ? ui->mainMenuUi.Get() : nullptr;
    if (!players.empty() && players[0])
        players[0]->SetPlayer(menu ? menu->GetUserName() : GameManager::GetPlayerName());
    if (platform::RectTransform* bar = loadingBar.Get())
        bar->SetWidth(_loadingBarFullLength / static_cast<float>(count));
    StartCoroutine(Search(count));
}

// The roster names the opponents; without one each keeps the name it has.
std::string SearchUi::NextOpponentName(const SearchingPlayer& slot) {
    if (ProgressionServices::opponents) return ProgressionServices::opponents->GetRandomName();
    const Controller* racer = slot.playerMotor.Get();
    return racer ? racer->GetPlayerName() : std::string();
}

platform::Task SearchUi::Search(int count) {
    co_await platform::WaitForEndOfFrame();
    for (int i = 1; i < count; ++i) {
        const float wait = platform::Random::Range(kShortestWait, kLongestWait);
        // Starting from the present width keeps the bar from jumping if the last step stopped
        // short.
        platform::Ref<platform::RectTransform> bar = loadingBar.Get();
        const float from = bar ? bar->size().x : 0;
        // For five racers and a length of 500, the bar starts at 100 and the first opponent takes
        // it to 200.
        const float to = _loadingBarFullLength * static_cast<float>(i + 1) / static_cast<float>(count);
        // The handler runs the widening beside this coroutine, so the callback holds its own Ref
        // to the bar; without a handler the names still appear on time.
        if (BasicRoutineHandler* routines = BasicRoutineHandler::Instance)
            routines->UpdateForSeconds(wait, [bar, from, to, wait](float t) {
                if (bar) bar->SetWidth(from + (to - from) * (wait > 0 ? t / wait : 1));
            });
        co_await platform::WaitForSeconds(wait);
        if (SearchingPlayer* slot = players[static_cast<std::size_t>(i)].Get())
            slot->SetPlayer(NextOpponentName(*slot));
    }
    co_await platform::WaitForSeconds(kLastWait);
    if (_searchFinished) _searchFinished();
}

}  // namespace hopline
