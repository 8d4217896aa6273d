#include "platform/input/Input.h"

#include <array>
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
};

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

void Input::SetScreenSize(int width, int height) { State().screen = {width, height}; }
glm::ivec2 Input::screenSize() { return State().screen; }

void Input::FeedPointerDown(glm::vec2 pixel) {
    auto& s = State();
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
    s.keysDown[Index(key)].frame = NextFrame();
    s.keysHeld[Index(key)] = true;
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
    if (s.scrollFrame.frame != NextFrame()) s.scroll = glm::vec2(0);
    s.scrollFrame.frame = NextFrame();
    s.scroll += delta;
}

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
    s = InputState{};
    s.screen = screen;
}

}  // namespace hopline::platform
