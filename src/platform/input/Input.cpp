#include "platform/input/Input.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/scene/StaticState.h"
#include "platform/scene/Time.h"

namespace hopline::platform {
namespace {

// Events are stamped with the frame they belong to: the next frame to run when they arrive.
struct Stamp {
    std::int64_t frame = -1;
    bool Now() const { return frame == Time::frameCount(); }
};

struct InputState {
    glm::vec2 position{0};
    bool held = false;
    Stamp down;
    Stamp up;
    glm::vec2 downAt{0};
    std::array<bool, static_cast<int>(KeyCode::Count)> keysHeld{};
    std::array<Stamp, static_cast<int>(KeyCode::Count)> keysDown{};
    std::string text;
    Stamp textFrame;
    glm::vec2 scroll{0};
    Stamp scrollFrame;
    glm::ivec2 screen{540, 960};
    std::array<bool, static_cast<int>(PadButton::Count)> padHeld{};
    std::array<Stamp, static_cast<int>(PadButton::Count)> padDown{};
    glm::ivec2 stickStep{0};
    glm::ivec2 move{0};
    Stamp moveFrame;
    Stamp focusLost;
    InputDevice device = InputDevice::Pointer;
};

// The stick counts as pushed past this much, and as back at rest under half of it, so it never flickers.
constexpr float kStickPush = 0.5f;

InputState& State() {
    static InputState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The screen size is the window's, so it outlives a scene; all else is forgotten.
        StaticState::Register(&state, [] { Input::Reset(); });
    }
    return state;
}

std::int64_t NextFrame() { return Time::frameCount() + 1; }

int Index(KeyCode key) { return static_cast<int>(key); }
int Index(PadButton button) { return static_cast<int>(button); }

void FeedMove(glm::ivec2 step) {
    auto& s = State();
    s.move = step;
    s.moveFrame.frame = NextFrame();
}

std::optional<glm::ivec2> MoveOfKey(KeyCode key) {
    switch (key) {
        case KeyCode::Left:
            return glm::ivec2(-1, 0);
        case KeyCode::Right:
            return glm::ivec2(1, 0);
        case KeyCode::Up:
            return glm::ivec2(0, 1);
        case KeyCode::Down:
            return glm::ivec2(0, -1);
        default:
            return std::nullopt;
    }
}

std::optional<glm::ivec2> MoveOfButton(PadButton button) {
    switch (button) {
        case PadButton::DpadLeft:
            return glm::ivec2(-1, 0);
        case PadButton::DpadRight:
            return glm::ivec2(1, 0);
        case PadButton::DpadUp:
            return glm::ivec2(0, 1);
        case PadButton::DpadDown:
            return glm::ivec2(0, -1);
        default:
            return std::nullopt;
    }
}

// -1, 0 or 1 for one axis of the stick, keeping the last step until the stick is back near the middle.
int StickStep(float value, int last) {
    if (value >= kStickPush) return 1;
    if (value <= -kStickPush) return -1;
    return std::abs(value) < kStickPush / 2 ? 0 : last;
}

}  // namespace

std::optional<glm::vec2> Input::PressBegan() {
    if (State().down.Now()) return State().downAt;
    return std::nullopt;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().down.Now(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().up.Now(); }
bool Input::GetMouseButton(int button) { return button == 0 && (State().held || State().down.Now()); }
glm::vec2 Input::mousePosition() { return State().position; }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown[Index(key)].Now(); }
bool Input::GetKey(KeyCode key) { return State().keysHeld[Index(key)] || GetKeyDown(key); }

const std::string& Input::inputString() {
    static const std::string none;
    return State().textFrame.Now() ? State().text : none;
}

glm::vec2 Input::mouseScrollDelta() { return State().scrollFrame.Now() ? State().scroll : glm::vec2(0); }

bool Input::GetPadButtonDown(PadButton button) { return State().padDown[Index(button)].Now(); }
bool Input::GetPadButton(PadButton button) { return State().padHeld[Index(button)] || GetPadButtonDown(button); }

bool Input::TapDown() {
    return GetKeyDown(KeyCode::Space) || GetKeyDown(KeyCode::Up) || GetKeyDown(KeyCode::W) || SubmitDown();
}
bool Input::SubmitDown() { return GetKeyDown(KeyCode::Return) || GetPadButtonDown(PadButton::South); }
bool Input::BackDown() { return GetKeyDown(KeyCode::Escape) || GetPadButtonDown(PadButton::East); }
bool Input::PauseDown() { return GetKeyDown(KeyCode::P) || GetPadButtonDown(PadButton::Start); }
bool Input::MuteDown() { return GetKeyDown(KeyCode::M); }

std::optional<glm::ivec2> Input::MoveDown() {
    if (State().moveFrame.Now()) return State().move;
    return std::nullopt;
}

bool Input::FocusLost() { return State().focusLost.Now(); }

void Input::SetScreenSize(int width, int height) { State().screen = {width, height}; }
glm::ivec2 Input::screenSize() { return State().screen; }

void Input::FeedPointerDown(glm::vec2 pixel) {
    auto& s = State();
    s.device = InputDevice::Pointer;
    s.position = pixel;
    s.held = true;
    // A second press in the same frame keeps the first: one tap per frame is what the game reads.
    if (s.down.frame != NextFrame()) {
        s.down.frame = NextFrame();
        s.downAt = pixel;
    }
}

void Input::FeedPointerUp(glm::vec2 pixel) {
    auto& s = State();
    s.position = pixel;
    s.held = false;
    s.up.frame = NextFrame();
}

void Input::FeedPointerMove(glm::vec2 pixel) { State().position = pixel; }

void Input::FeedKeyDown(KeyCode key) {
    auto& s = State();
    // A key held down repeats its down event; only the first one is a press.
    if (s.keysHeld[Index(key)]) return;
    s.device = InputDevice::Keyboard;
    s.keysDown[Index(key)].frame = NextFrame();
    s.keysHeld[Index(key)] = true;
    if (const auto step = MoveOfKey(key)) FeedMove(*step);
    // Space is the desktop's tap: a press and release at the centre of the screen.
    if (key == KeyCode::Space) {
        const glm::vec2 centre = glm::vec2(s.screen) * 0.5f;
        const glm::vec2 pointer = s.position;
        const bool held = s.held;
        FeedPointerDown(centre);
        FeedPointerUp(centre);
        s.position = pointer;
        s.held = held;
    }
}

void Input::FeedKeyUp(KeyCode key) { State().keysHeld[Index(key)] = false; }

void Input::FeedText(const std::string& utf8) {
    auto& s = State();
    if (s.textFrame.frame != NextFrame()) s.text.clear();
    s.textFrame.frame = NextFrame();
    s.text += utf8;
}

void Input::FeedScroll(glm::vec2 delta) {
    auto& s = State();
    s.device = InputDevice::Pointer;
    if (s.scrollFrame.frame != NextFrame()) s.scroll = glm::vec2(0);
    s.scrollFrame.frame = NextFrame();
    s.scroll += delta;
}

void Input::FeedPadButtonDown(PadButton button) {
    auto& s = State();
    if (s.padHeld[Index(button)]) return;
    s.device = InputDevice::Pad;
    s.padHeld[Index(button)] = true;
    s.padDown[Index(button)].frame = NextFrame();
    if (const auto step = MoveOfButton(button)) FeedMove(*step);
}

void Input::FeedPadButtonUp(PadButton button) { State().padHeld[Index(button)] = false; }

void Input::FeedPadStick(glm::vec2 stick) {
    auto& s = State();
    const glm::ivec2 step(StickStep(stick.x, s.stickStep.x), StickStep(stick.y, s.stickStep.y));
    // A new push along an axis is one move; pushed along both at once, the vertical one counts.
    if (step.x != 0 && step.x != s.stickStep.x) FeedMove({step.x, 0});
    if (step.y != 0 && step.y != s.stickStep.y) FeedMove({0, step.y});
    if (step != glm::ivec2(0) && step != s.stickStep) s.device = InputDevice::Pad;
    s.stickStep = step;
}

void Input::FeedFocusLost() {
    auto& s = State();
    s.focusLost.frame = NextFrame();
    // Keys and buttons let go while the window was away are never heard of: forget what was held.
    s.keysHeld.fill(false);
    s.padHeld.fill(false);
    s.held = false;
}

InputDevice Input::LastDevice() { return State().device; }

void Input::InjectPress(glm::vec2 pixel) {
    FeedPointerDown(pixel);
    FeedPointerUp(pixel);
}

void Input::InjectKey(KeyCode key) {
    FeedKeyDown(key);
    FeedKeyUp(key);
}

void Input::Reset() {
    auto& s = State();
    const glm::ivec2 screen = s.screen;
    const InputDevice device = s.device;
    s = InputState{};
    s.screen = screen;
    s.device = device;
}

}  // namespace hopline::platform
