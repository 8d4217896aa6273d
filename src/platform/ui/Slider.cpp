/*
 * Maps the pointer's place along the rect to a value, and the value to the anchors of the fill and
 * the handle. Pointer input and code both go through SetValue, which moves the visuals before it
 * tells listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {

void Slider::SetValue(float value) {
    // Ordering the bounds lets minValue be the larger one, which std::clamp does not allow
    // directly.
    float next = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) next = std::round(next);
    if (next == _value) return;
    _value = next;
    Place();
    onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return maxValue == minValue ? 0 : std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

// SetValue skips an unchanged value, so the initial one is placed here.
void Slider::Start() { Place(); }

void Slider::SetFromPointer(const PointerEventData& data) {
    RectTransform* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !IsInteractable()) return;
    const Rect area = rect->rect();
    if (area.width() <= 0) return;
    const glm::vec2 local = rect->CanvasToLocal(canvas->ScreenToCanvas(data.position));
    // In a rect from -200 to 200, x = 100 gives 0.75; over a range of 0 to 10 that is 7.5, or 8
    // with whole numbers.
    const float fraction = std::clamp((local.x - area.min.x) / area.width(), 0.0f, 1.0f);
    SetValue(minValue + fraction * (maxValue - minValue));
}

void Slider::Place() {
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, 0}, {fraction, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({fraction, 0}, {fraction, 1});
        handle->SetAnchoredPosition({0, 0});
    }
}

}  // namespace hopline::platform
