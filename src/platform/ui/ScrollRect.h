#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace hopline::platform {

class RectTransform;

// A vertical scroll list: the content (taller than the viewport) is dragged up and down, keeps gliding with
// inertia and stops at its ends; the mouse wheel scrolls too.
class ScrollRect : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rect when not set
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed left after one second
    float scrollSensitivity = 60;     // canvas units per wheel step

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float velocity() const { return _velocity; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* Viewport() const;
    bool PointerInside() const;
    float ScrollRange() const;
    void SetContentOffset(float offset);
    float ContentOffset() const;

    float _velocity = 0;
    bool _dragging = false;
};

}  // namespace hopline::platform
