#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hopline::platform {

enum class KeyCode { Space, Escape, Return, Backspace, Left, Right, Up, Down, Tab, F1, F2, F3, F12, P, M, W, Count };

// A game controller's buttons by place, as SDL's game-controller layer names them whatever the pad prints on them.
enum class PadButton { South, East, West, North, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

// What the player last gave input with: the screens' hints show its keys or buttons.
enum class InputDevice { Pointer, Keyboard, Pad };

// One primary pointer (mouse or touch) and a few keys. Pixel positions are measured from the window's
// bottom-left corner, y up. Events arrive between frames (from the window, or injected by tests and bots)
// and belong to the next frame: during that whole frame the "began this frame" questions answer yes.
// Space counts as a tap at the screen centre. Keys and controller buttons also answer as the game's few
// actions: tap, submit (press the focused button), back, pause, mute and moving the focus between buttons.
class Input {
public:
    // A press that began in the current frame, at pixel (x, y); none otherwise.
    static std::optional<glm::vec2> PressBegan();
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static glm::vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // Text typed during the current frame (UTF-8).
    static const std::string& inputString();
    // Wheel movement during the current frame, y positive away from the user.
    static glm::vec2 mouseScrollDelta();
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButton(PadButton button);

    // The game's actions this frame. Tap: Space, Up, W, Enter or the south button. Submit: Enter or the south
    // button. Back: Escape or the east button. Pause: P or Start. Mute: M.
    static bool TapDown();
    static bool SubmitDown();
    static bool BackDown();
    static bool PauseDown();
    static bool MuteDown();
    // A step of the focus between buttons (x right, y up, one of them ±1) from the arrow keys, the D-pad or the
    // stick pushed past half way; none this frame otherwise.
    static std::optional<glm::ivec2> MoveDown();
    // The window lost the focus during the last frame.
    static bool FocusLost();
    // The device of the latest press, push or scroll; the pointer (mouse or touch) before any. It stays from one
    // scene to the next, as the player's hands do.
    static InputDevice LastDevice();

    // The screen in pixels; the window sets it, tests may. Space taps at its centre.
    static void SetScreenSize(int width, int height);
    static glm::ivec2 screenSize();

    // Events from the window backend (or from tests), for the next frame.
    static void FeedPointerDown(glm::vec2 pixel);
    static void FeedPointerUp(glm::vec2 pixel);
    static void FeedPointerMove(glm::vec2 pixel);
    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);
    static void FeedText(const std::string& utf8);
    static void FeedScroll(glm::vec2 delta);
    static void FeedPadButtonDown(PadButton button);
    static void FeedPadButtonUp(PadButton button);
    // The left stick, each axis -1..1, y up; crossing half way is one move of the focus.
    static void FeedPadStick(glm::vec2 stick);
    static void FeedFocusLost();

    // A tap for tests and bots: pressed and released at `pixel` within the next frame.
    static void InjectPress(glm::vec2 pixel);
    static void InjectKey(KeyCode key);

    // Forgets every pointer and key (also done when a scene is torn down).
    static void Reset();
};

}  // namespace hopline::platform
