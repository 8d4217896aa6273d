#pragma once
#include <glm/glm.hpp>

namespace hopline::platform {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0};       // pixels from the bottom-left corner
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec2 delta{0};          // pixels moved since the last event
    GameObject* pressTarget = nullptr;
};

// Components that want presses implement these; the UI routes a press to the nearest object, from the
// graphic hit upwards, that handles it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// A press released over the object it began on, without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace hopline::platform
