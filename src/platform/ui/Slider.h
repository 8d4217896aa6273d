#pragma once
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace hopline::platform {

class RectTransform;

// A value between minValue and maxValue picked along the slider's width: a press or a drag sets it from the
// pointer. `fillRect` grows from the left edge to the value and `handleRect` sits at it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return _value; }
    // Clamped to the range (and rounded for whole numbers); onValueChanged runs when it changes.
    void SetValue(float value);
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void Start() override;

private:
    void SetFromPointer(const PointerEventData& data);
    void Place();

    float _value = 0;
};

}  // namespace hopline::platform
