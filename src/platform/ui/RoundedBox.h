#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"

namespace hopline::platform {

// A rounded rectangle over the element's rectangle, drawn as nine slices of one soft-edged texture so its
// corners keep their radius at any size, with an optional shade (a darker copy set below it) that makes a
// panel or a button stand off the screen.
class RoundedBox : public Graphic {
public:
    float cornerRadius = 40;  // canvas units; capped at half the shorter side
    bool shade = true;
    Color shadeColor{0, 0, 0, 0.28f};
    glm::vec2 shadeOffset{0, -12};
    // A lighter band across the top half, so a button reads as raised.
    bool gloss = false;

    void Draw(UiDrawList& list) const override;
};

}  // namespace hopline::platform
