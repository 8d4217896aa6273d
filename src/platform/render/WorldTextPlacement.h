#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/TextLayout.h"

namespace hopline::platform {

class Camera;
class FontAsset;
class Scene;
class WorldText;

// Where each shown world label stands on a screen: its text set in lines, its box in pixels (y up from the
// bottom edge) and how far it is moved up to keep clear of the labels beneath it.
struct PlacedWorldText {
    const WorldText* label = nullptr;
    std::shared_ptr<FontAsset> font;
    TextSettings settings;
    TextBlock block;
    float pixelsPerUnit = 0;  // at the label's depth
    Rect box;                 // before the lift
    float lift = 0;           // pixels
};

class WorldTextPlacement {
public:
    // Every enabled, non-empty label in front of the camera on a `screen`-sized view.
    static std::vector<PlacedWorldText> Place(Scene& scene, const Camera& camera, glm::vec2 screen);
};

}  // namespace hopline::platform
