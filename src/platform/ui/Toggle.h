#pragma once
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace hopline::platform {

class Graphic;

// An on/off switch: a tap flips it; `graphic` (the check mark or the knob) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Sets the state; onValueChanged runs only when it changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(const PointerEventData& data) override;
    void Start() override;

private:
    void ShowState();

    bool _isOn = false;
};

}  // namespace hopline::platform
