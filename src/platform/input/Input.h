#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hopline::platform {

enum class KeyCode { Space, Escape, Return, Backspace, Left, Right, Up, Down, Tab, F1, F2, F3, F12, Count };

// One primary pointer (mouse or touch) and a few keys. Pixel positions are measured from the window's
// bottom-left corner, y up. Events arrive between frames (from the window, or injected by tests and bots)
// and belong to the next frame: during that whole frame the "began this frame" questions answer yes.
// Space counts as a tap at the screen centre.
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

    // A tap for tests and bots: pressed and released at `pixel` within the next frame.
    static void InjectPress(glm::vec2 pixel);
    static void InjectKey(KeyCode key);

    // Forgets every pointer and key (also done when a scene is torn down).
    static void Reset();
};

}  // namespace hopline::platform
