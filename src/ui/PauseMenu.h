#pragma once
#include <filesystem>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/GameMode.h"

namespace hopline::platform {
class GameObject;
class OverlayStack;
class Scene;
class Transform;
}  // namespace hopline::platform

namespace hopline {

class Level;
class UiWidgets;

// The pause of a race: P, Start, Escape (through the panel manager) or the window losing the focus open the pause
// overlay and stop the race's time (time scale 0: no fixed step, timer or game-time tween moves, and the racer
// takes no tap). The overlay resumes, races again on the same course, or leaves to the main menu as the finish
// screen's exit does. Closing the overlay any other way (Escape) resumes.
class PauseMenu : public platform::Component {
public:
    platform::Ref<platform::GameObject> overlay;
    platform::Ref<platform::OverlayStack> overlays;

    // The overlay from data/ui/pause.json over the screens, and the pause that drives it.
    static PauseMenu* Build(platform::Scene& scene, platform::Transform* canvas, const std::filesystem::path& ui,
                            platform::OverlayStack* overlays);
    void Bind(const UiWidgets& widgets);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Only between the go signal and the end of the player's race.
    void Pause();
    void Resume();
    void Restart();
    void LeaveToMenu();
    bool IsPaused() const { return _paused; }
    bool IsRacing() const { return _racing; }

private:
    void OnGameStarted(Level* level);
    void OnGameFinished(GameMode mode, int rank);
    void StopRace();

    bool _paused = false;
    bool _racing = false;
    float _scaleBefore = 1;
};

}  // namespace hopline
