#pragma once
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

// The sun: a directional light shining along its object's forward. The renderer uses the first enabled one.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    Color ambient{0.45f, 0.47f, 0.55f, 1};
    // Soft shadows from a shadow map that follows the main camera; the game switches them on and off.
    bool shadows = false;
    float shadowStrength = 0.6f;
    float shadowDistance = 40;  // world units around the camera's focus that cast shadows

    static Light* main();
};

}  // namespace hopline::platform
