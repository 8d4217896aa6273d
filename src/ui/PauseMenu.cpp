#include "ui/PauseMenu.h"

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayStack.h"
#include "progression/UserActionOnFinish.h"
#include "ui/UiLayout.h"
#include "ui/UiWidgets.h"

namespace hopline {

using platform::Input;
using platform::Time;

PauseMenu* PauseMenu::Build(platform::Scene& scene, platform::Transform* canvas, const std::filesystem::path& ui,
                            platform::OverlayStack* overlays) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, ui / "pause.json");
    // The pause listens while its overlay is hidden, so it lives on an object of its own.
    auto* pause = scene.CreateGameObject("Pause")->AddComponent<PauseMenu>();
    pause->overlay = widgets.root();
    pause->overlays = overlays;
    pause->Bind(widgets);
    widgets.root()->SetActive(false);
    return pause;
}

void PauseMenu::Bind(const UiWidgets& widgets) {
    platform::Ref<PauseMenu> self = this;
    const auto on = [&widgets, self](const char* button, void (PauseMenu::*action)()) {
        widgets.Get<platform::Button>(button)->onClick.Subscribe([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    on("resumeButton", &PauseMenu::Resume);
    on("restartButton", &PauseMenu::Restart);
    on("menuButton", &PauseMenu::LeaveToMenu);
}

void PauseMenu::Awake() {
    GameManager::GameStartedEvent.Subscribe(this, &PauseMenu::OnGameStarted);
    GameManager::GameFinishedEvent.Subscribe(this, &PauseMenu::OnGameFinished);
}

void PauseMenu::OnDestroy() {
    GameManager::GameStartedEvent.Unsubscribe(this, &PauseMenu::OnGameStarted);
    GameManager::GameFinishedEvent.Unsubscribe(this, &PauseMenu::OnGameFinished);
    // Time scale outlives the scene: a pause never leaves the next one stopped.
    if (_paused) Time::SetTimeScale(_scaleBefore);
}

void PauseMenu::OnGameStarted(Level*) { _racing = true; }

void PauseMenu::OnGameFinished(GameMode, int) {
    Resume();
    _racing = false;
}

void PauseMenu::Update() {
    // The overlay was closed from outside (Escape through the overlay stack): that is a resume.
    if (_paused && overlay && !overlay->activeSelf()) Resume();
    if (Input::PauseDown()) {
        if (_paused)
            Resume();
        else
            Pause();
    }
    if (Input::FocusLost()) Pause();
}

void PauseMenu::Pause() {
    if (_paused || !_racing) return;
    _paused = true;
    _scaleBefore = Time::timeScale() > 0 ? Time::timeScale() : 1;
    Time::SetTimeScale(0);
    if (overlays)
        overlays->Open(overlay.Get());
    else if (overlay)
        overlay->SetActive(true);
}

void PauseMenu::Resume() {
    if (!_paused) return;
    _paused = false;
    Time::SetTimeScale(_scaleBefore);
    if (overlays)
        overlays->Close(overlay.Get());
    else if (overlay)
        overlay->SetActive(false);
}

// The racers stop where they are; the next race sets every one of them up again.
void PauseMenu::StopRace() {
    Resume();
    _racing = false;
    GameManager* game = GameManager::Instance;
    if (!game) return;
    for (Controller* racer : game->players)
        if (racer->IsPlayerAlive()) racer->isGamePlaying = false;
}

void PauseMenu::Restart() {
    GameManager* game = GameManager::Instance;
    if (!_racing || !game) return;
    StopRace();
    game->StartGame(game->currentMapIndex, true);
}

// Leaving a race before its end is the finish screen's exit: the same choice, the same way to the main menu.
void PauseMenu::LeaveToMenu() {
    GameManager* game = GameManager::Instance;
    if (!_racing || !game) return;
    StopRace();
    game->SetUserActionOnFinish(UserActionOnFinish::Exit);
}

}  // namespace hopline
