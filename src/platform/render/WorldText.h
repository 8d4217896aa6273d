#pragma once
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

class FontAsset;
class FontMaterial;

// A text label in the 3D world that always faces the camera: names and rank numbers over racers.
// It takes the same rich text, fonts and looks as the UI labels.
class WorldText : public Component {
public:
    std::string text;
    Color color{1};
    float height = 0.5f;  // world units of one line
    std::shared_ptr<FontAsset> font;         // none: the default Latin family
    std::shared_ptr<FontMaterial> fontMaterial;  // none: the plain look

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace hopline::platform
