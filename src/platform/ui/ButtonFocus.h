#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {

class Button;

// Lets a keyboard or a controller use every screen: the arrow keys, the D-pad or the stick move a focus to the
// nearest button that way, and Enter or the south button presses the focused one. Only a button the player could
// press takes the focus: shown, interactable, and not under something else (an open overlay covers the screen
// below it).
class ButtonFocus : public Component {
public:
    Button* focused() const { return _focused.Get(); }
    void Update() override;

private:
    struct Place {
        Button* button;
        glm::vec2 centre;
    };
    std::vector<Place> Reachable() const;
    void Move(glm::ivec2 step);
    void Focus(Button* button);

    Ref<Button> _focused;
};

}  // namespace hopline::platform
