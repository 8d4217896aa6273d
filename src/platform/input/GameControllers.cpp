/*
 * Turns SDL's controller and window-focus events into calls on Input. Start registers Watch, which
 * passes each event to Handle, and Handle opens or closes a pad, updates the stick, or feeds a
 * button or focus change onward. The open pads and the last stick position live in one shared
 * Pads, made on first use, so events from several controllers merge into a single stick and a
 * single set of buttons.
 */
#include "platform/input/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

struct Pads {
    // Keyed by instance id, since SDL gives a device index only in the added event and the
    // instance id in later ones.
    std::map<SDL_JoystickID, SDL_GameController*> open;
    // SDL reports one axis per event while Input wants both, so the other axis is remembered here.
    glm::vec2 stick{0};
    bool started = false;
};

Pads& State() {
    static Pads pads;
    return pads;
}

std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

void Added(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    State().open[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

// A controller pulled out with a button held lets go of it.
void Removed(SDL_JoystickID id) {
    auto& pads = State();
    if (const auto it = pads.open.find(id); it != pads.open.end()) {
        SDL_GameControllerClose(it->second);
        pads.open.erase(it);
    }
    // Input holds one flag per button, not one per pad, so all are released whichever controller
    // left.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) Input::FeedPadButtonUp(static_cast<PadButton>(b));
    pads.stick = glm::vec2(0);
    Input::FeedPadStick(pads.stick);
}

void Axis(Uint8 axis, Sint16 value) {
    auto& pads = State();
    // Sint16 reaches -32768, which divides to just below -1, hence the clamp; 16384 gives about
    // 0.50002, enough for Input to count a push.
    const float amount = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    // SDL's y axis points down; the focus moves with y up.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        pads.stick.x = amount;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        pads.stick.y = -amount;
    else
        return;
    Input::FeedPadStick(pads.stick);
}

int Watch(void*, SDL_Event* event) {
    GameControllers::Handle(*event);
    return 0;
}

}  // namespace

void GameControllers::Start() {
    auto& pads = State();
    // A second watch would feed each event twice. The flag is set only once SDL has started, so a
    // failed start can be tried again.
    if (pads.started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info("no game controllers: {}", SDL_GetError());
        return;
    }
    pads.started = true;
    SDL_AddEventWatch(Watch, nullptr);
    // Controllers already plugged in announce themselves as added on the first pump of events.
}

void GameControllers::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = ButtonOf(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    Input::FeedPadButtonDown(*button);
                else
                    Input::FeedPadButtonUp(*button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            Axis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocusLost();
            break;
        default:
            break;
    }
}

int GameControllers::Connected() { return static_cast<int>(State().open.size()); }

}  // namespace hopline::platform
