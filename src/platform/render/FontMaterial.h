#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Color.h"

namespace hopline::platform {

// The seven looks a label can take; every font family has one preset material per look.
enum class FontLook {
    Default,
    BlackOutline,
    TransparentOutline,
    Title,
    TitleUnderlay,
    TitleUnderlayBlack,
    TitleUnderlayBlue
};

// A label's look: face tint, outline and underlay (a shadow copy drawn behind the text). Presets are shared
// objects, so a label's look is found again by identity when its family changes.
class FontMaterial {
public:
    static std::shared_ptr<FontMaterial> Create(FontLook look, std::string name = {});

    FontLook look = FontLook::Default;
    std::string name;
    Color faceTint{1};
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // in em
    Color underlayColor{0, 0, 0, 0};
    glm::vec2 underlayOffset{0};  // in em, y up
    float underlayDilate = 0;     // in em: how much wider than the face the underlay is
    bool bold = false;            // titles are drawn heavier
};

}  // namespace hopline::platform
