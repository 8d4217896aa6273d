#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Canvas.h"

namespace hopline::platform {

// How positions measured against the UI camera map to canvas units. The UI camera is orthographic and frames
// the reference canvas exactly: its orthographic size (half the view's height in world units) is
// referenceResolution.y / 200, so one world unit is 100 canvas units — the "world units / 100" that positions
// of UI objects are written in. A canvas point p (canvas units from the bottom-left corner) sits at world
// (p - canvasSize / 2) / 100 seen from that camera, and back.
class CanvasUnits {
public:
    static constexpr float UnitsPerWorldUnit = 100;
    static constexpr float OrthographicSize = Canvas::referenceResolution.y / (2 * UnitsPerWorldUnit);

    static glm::vec2 ToWorld(glm::vec2 canvasPoint, glm::vec2 canvasSize) {
        return (canvasPoint - canvasSize * 0.5f) / UnitsPerWorldUnit;
    }
    static glm::vec2 ToCanvas(glm::vec2 worldPoint, glm::vec2 canvasSize) {
        return worldPoint * UnitsPerWorldUnit + canvasSize * 0.5f;
    }
};

}  // namespace hopline::platform
