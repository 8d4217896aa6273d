/*
 * Plays the loading text as a coroutine, reports to the game manager when it ends, then fades the
 * panel and destroys it.
 */
#include "ui/LoadingPanel.h"

#include <string>

#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {

void LoadingPanel::Bind(const UiWidgets& widgets) {
    bgColor = widgets.Find("bgColor")->GetComponent<platform::Graphic>();
    loadingText = widgets.Get<platform::Label>("loadingText");
}

void LoadingPanel::Start() { StartCoroutine(Loading()); }

platform::Task LoadingPanel::Loading() {
    const std::string text = MultiLanguageControl::GetText(TextKeys::loading);
    for (const char* dots : {".", "..", "..."}) {
        // Looked up again on each pass, since the label may go during a wait.
        if (platform::Label* label = loadingText.Get()) label->SetText(text + dots);
        co_await platform::WaitForSeconds(DotSeconds);
    }
    // Set before the call below, so whatever LoadingFinished runs already finds it true.
    isLoadingFinished = true;
    if (GameManager* game = GameManager::Instance) game->LoadingFinished();
    FadeOut();
}

void LoadingPanel::FadeOut() {
    if (platform::Graphic* background = bgColor.Get()) platform::Tween::Fade(background, 0, FadeSeconds);
    platform::Ref<platform::GameObject> panel = gameObject();
    platform::Label* label = loadingText.Get();
    // The panel is destroyed when the label's fade ends; without a label nothing would end, so it
    // goes at once.
    if (!label) {
        scene()->Destroy(gameObject());
        return;
    }
    // Both fades last 0.3 seconds, so the label's end serves for the background too.
    platform::Tween::Fade(label, 0, FadeSeconds).OnComplete([panel] {
        if (panel) panel->scene()->Destroy(panel.Get());
    });
}

}  // namespace hopline
