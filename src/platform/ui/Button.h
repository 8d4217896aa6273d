#pragma once
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace hopline::platform {

// Runs onClick when a press on it is released over it (a tap), while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace hopline::platform
