#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/PointerHandlers.h"

namespace hopline::platform {

class Canvas;
class Component;
class Graphic;
class Scene;

// The UI's part of the frame: before Update it lays the canvases out and routes the pointer — a press goes to
// the topmost graphic under it that catches presses (its canvas groups block), and from there to the nearest
// handler upwards; a release over the same handler is a click; a move past a few pixels starts a drag.
// It installs itself with the first canvas.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : _scene(scene) {}
    static UiSystem& Of(Scene& scene);

    void PreUpdate() override;

    // Lays every canvas out now (layouts, fitters, rects): the renderer does it before drawing.
    void LayoutAll();
    // The topmost graphic that catches a press at the pixel; none if the press falls through to the game.
    Graphic* Raycast(glm::vec2 pixel) const;
    // Whether this frame's press landed on the UI (so the game may ignore it as a tap).
    bool pressOnUi() const { return _pressOnUi; }
    static bool IsPointerOverUi();
    // The control that has the keyboard (a focused text input).
    Component* selected() const { return _selected.Get(); }
    void SetSelected(Component* component);

private:
    void RoutePointer();
    std::vector<Canvas*> SortedCanvases() const;

    Scene& _scene;
    Ref<GameObject> _pressTarget;  // the object whose handlers got the down
    Ref<GameObject> _dragTarget;
    Ref<Component> _selected;
    PointerEventData _data;
    bool _pressOnUi = false;
    bool _dragging = false;
};

}  // namespace hopline::platform
