#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace hopline::platform {
class Component;
}

namespace hopline {

// Where on the screen a press lands on a control: the centre of its rectangle in window pixels. Bots and tests
// press controls there, as a player's finger would.
class UiPress {
public:
    static std::optional<glm::vec2> PixelOf(const platform::Component* control);
    // Presses the control at its own place (the press is routed like any other); false when it has no place.
    static bool Press(const platform::Component* control);
};

}  // namespace hopline
