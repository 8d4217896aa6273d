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
// bottom edge), how far it is moved in from a screen edge it would cross and how far up to keep clear of the
// labels beneath it.
struct PlacedWorldText {
    const WorldText* label = nullptr;
    std::shared_ptr<FontAsset> font;
    TextSettings settings;
    TextBlock block;
    float pixelsPerUnit = 0;  // at the label's depth
    Rect box;                 // before the lift, after the shift
    float lift = 0;           // pixels
    float shift = 0;          // pixels sideways that keep a label clear of others inside the screen's edges
};

class WorldTextPlacement {
public:
    // Every enabled, non-empty label in front of the camera on a `screen`-sized view.
    static std::vector<PlacedWorldText> Place(Scene& scene, const Camera& camera, glm::vec2 screen);
};

}  // namespace hopline::platform
