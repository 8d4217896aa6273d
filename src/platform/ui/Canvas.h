#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace hopline::platform {

class GameObject;
class RectTransform;
class Scene;
class Transform;

// The root of a screen UI: its rectangle is the window measured in canvas units. The reference canvas is
// 1080 x 1920; it is scaled so that all of it fits the window, and the spare room of another aspect ratio
// widens (or heightens) the canvas. Canvases draw over the 3D view in rising sortingOrder.
class Canvas : public Component {
public:
    static constexpr glm::vec2 referenceResolution{1080, 1920};

    int sortingOrder = 0;

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const { return pixel / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 point) const { return point * scaleFactor(); }

    // A root object carrying a RectTransform and a Canvas.
    static Canvas* Create(Scene& scene, std::string name = "Canvas");
    // A child UI object with a RectTransform (centred, 100 x 100).
    static RectTransform* CreateElement(Scene& scene, std::string name, Transform* parent);

    // Sizes the canvas's own rectangle to the window (the UI system does it every frame).
    void FitToScreen();

    void Awake() override;
};

}  // namespace hopline::platform
