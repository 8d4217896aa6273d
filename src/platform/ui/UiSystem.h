#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/UiDrawList.h"
#include "platform/render/UiOverlay.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/PointerHandlers.h"

namespace hopline::platform {

class Canvas;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

// The UI's part of the frame: before Update it lays the canvases out and routes the pointer — a press goes to
// the topmost graphic under it that catches presses (its canvas groups block), and from there to the nearest
// handler upwards; a release over the same handler is a click; a move past a few pixels starts a drag (and
// the press is then no click). A press and release within one frame is a tap where it was pressed.
// It installs itself with the first canvas. Layout and routing run the same with or without a display.
class UiSystem : public SceneSystem, public UiOverlay {
public:
    // Pixels the pointer moves, pressed, before a drag begins.
    static constexpr float DragThreshold = 10;

    explicit UiSystem(Scene& scene) : _scene(scene) {}
    static UiSystem& Of(Scene& scene);

    void PreUpdate() override;

    // Lays every canvas out now (layouts, fitters, rects): the renderer does it before drawing.
    void LayoutAll();
    // Lays out and fills the frame's draw list: every active canvas in rising sortingOrder, each branch in
    // hierarchy order, graphics faded to nothing left out. The renderer calls it once per frame.
    const UiDrawList& BuildDrawList() override;
    const UiDrawList& drawList() const { return _drawList; }
    // The topmost graphic that catches a press at the pixel; none if the press falls through to the game.
    Graphic* Raycast(glm::vec2 pixel) const;
    // Whether this frame's press landed on the UI (so the game may ignore it as a tap).
    bool pressOnUi() const { return _pressOnUi; }
    // This frame's press landed on the UI, or the pointer is over a graphic that catches presses.
    static bool IsPointerOverUi();
    // The control that has the keyboard (a focused text input).
    Component* selected() const { return _selected.Get(); }
    void SetSelected(Component* component);
    // Every canvas makes itself known on creation, so finding them costs no search of the scene.
    void Register(Canvas* canvas);

private:
    void RoutePointer();
    void PressBegan(glm::vec2 pixel);
    void PointerMoved(glm::vec2 pixel);
    void PressEnded(glm::vec2 pixel);
    std::vector<Canvas*> SortedCanvases() const;

    Scene& _scene;
    mutable std::vector<Ref<Canvas>> _canvases;
    Ref<GameObject> _pressTarget;  // the object whose handlers got the down
    Ref<GameObject> _dragTarget;
    Ref<Component> _selected;
    PointerEventData _data;
    UiDrawList _drawList;
    bool _pressOnUi = false;
    bool _dragging = false;
    bool _pressed = false;
};

}  // namespace hopline::platform
