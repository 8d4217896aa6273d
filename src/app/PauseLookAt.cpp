#include "app/PauseLookAt.h"

#include "platform/input/Input.h"
#include "ui/PauseMenu.h"
#include "ui/UiManagerNew.h"

namespace hopline {
namespace {

// Long enough for the racers to have left the start line.
constexpr int kFramesBeforePause = 90;

}  // namespace

bool PauseLookAt::Knows(const std::string& scene) { return scene == "pause" || scene == "pause-pad"; }

void PauseLookAt::Update() {
    UiManagerNew* ui = UiManagerNew::Instance;
    PauseMenu* pause = ui ? ui->pauseMenu.Get() : nullptr;
    if (!pause || !pause->IsRacing()) return;
    if (_pressed) {
        // Let go the frame after the press, as a hand does.
        platform::Input::FeedKeyUp(platform::KeyCode::P);
        platform::Input::FeedPadButtonUp(platform::PadButton::Start);
        return;
    }
    if (++_racingFrames < kFramesBeforePause) return;
    _pressed = true;
    if (pad)
        platform::Input::FeedPadButtonDown(platform::PadButton::Start);
    else
        platform::Input::FeedKeyDown(platform::KeyCode::P);
}

}  // namespace hopline
