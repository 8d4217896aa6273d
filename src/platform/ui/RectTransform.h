#pragma once
#include <glm/glm.hpp>
#include <glm/mat4x4.hpp>

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

class Canvas;

// The layout of a UI object inside its parent's rectangle, in canvas units (the 1080 x 1920 reference
// canvas, y up): anchors (fractions of the parent's rectangle), a pivot (a fraction of its own rectangle),
// the pivot's offset from the anchors (anchoredPosition) and the size beyond the anchors' span (sizeDelta).
// The object's Transform holds the resulting local position, so tweens and property animations that move
// the transform move the element; rotation and scale of the transform apply too.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    glm::vec2 anchoredPosition() const;
    // Each setter keeps the other values as they are (as an author expects when changing one in the editor).
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    // The rectangle's size: the parent's size over the anchors' span plus sizeDelta.
    glm::vec2 size() const;
    // Sets the size by changing sizeDelta.
    void SetSize(glm::vec2 value);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }
    // Fills the parent: anchors 0..1, no size or position offset.
    void Stretch();

    // The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;
    // Axis-aligned bounds on the canvas, transform rotation and scale included.
    Rect canvasRect() const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    glm::vec2 LocalToCanvas(glm::vec2 localPoint) const;
    // From the object's own space to canvas units (z dropped), for mapping many points at once.
    glm::mat4 LocalToCanvasMatrix() const;
    // Whether a canvas point lies in the rectangle (false while the element is scaled to nothing).
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;

    RectTransform* parentRect() const;
    Canvas* canvas() const;

    // Brings the transform's local position in line with the anchors and the parent's size; a move made
    // directly on the transform since the last call is kept as the new anchored position.
    void Refresh() const;

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize() const;
    void Adopt() const;
    void Write() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100, 100};
    mutable glm::vec2 _anchoredPosition{0};
    mutable glm::vec2 _written{0};  // the local position this rect last wrote
    mutable bool _hasWritten = false;
};

}  // namespace hopline::platform
