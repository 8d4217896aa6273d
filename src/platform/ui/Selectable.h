#pragma once
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace hopline::platform {

class Graphic;

// A control the player presses: interactable only when it and every canvas group above it are. While
// pressed its target graphic is tinted.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic on this object when not set
    Color pressedTint = Color32(200, 200, 200);
    Color disabledTint = Color32(200, 200, 200, 128);

    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // The tint the target graphic is drawn with now.
    Color CurrentTint() const;
    // targetGraphic, or the graphic on this object.
    Graphic* Target() const;

    // Hands the tint to the target graphic once the frame's input and updates are done.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace hopline::platform
