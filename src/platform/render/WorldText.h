#pragma once
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/FontMaterial.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

class FontAsset;

// A text label in the 3D world that always faces the camera: names and rank numbers over racers.
// It takes the same rich text, fonts and looks as the UI labels.
class WorldText : public Component {
public:
    std::string text;
    Color color{1};
    float height = 0.5f;                         // world units of one line
    std::shared_ptr<FontAsset> font;             // none: the default Latin family
    std::shared_ptr<FontMaterial> fontMaterial;  // none: the plain look
    // A rim and a drop shade of the label's own, kept whatever font material a language change hands it,
    // so light text stays readable over a pale sky. Transparent: none.
    Color outlineColor{0, 0, 0, 0};
    Color shadeColor{0, 0, 0, 0};
    // Moved up out of the way of other such labels on screen rather than drawn over them.
    bool keepClear = false;
    // The most of the screen's height one line may take (0: no limit), so a label seen from close by, as in the
    // finish close-up, stays a label instead of a banner.
    float maxScreenShare = 0;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The font material with the label's rim and shade added where the material has none.
    FontMaterial Look() const;
};

}  // namespace hopline::platform
