/*
 * Scrolls by moving the content's anchored position. Dragging, the wheel, the glide and the
 * normalized setter all go through SetContentOffset, which clamps to the scroll range, so the
 * content stops at its ends. The offset is measured from the two rectangles each time instead of
 * being stored, so layout changes are picked up. A drag leaves its speed in _velocity, and
 * LateUpdate spends it after release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// Below this speed (canvas units per second) the glide has stopped.
constexpr float RestingSpeed = 1;

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* rect = viewport.Get()) return rect;
    return GetComponent<RectTransform>();
}

float ScrollRect::ScrollRange() const {
    const RectTransform* view = Viewport();
    const RectTransform* list = content.Get();
    if (!view || !list) return 0;
    // A list of 1500 in a viewport of 600 can move 900; a shorter list gets 0, which holds it at
    // the top.
    return std::max(0.0f, list->size().y - view->size().y);
}

// How far the content's top edge has been pushed up past the viewport's top edge.
float ScrollRect::ContentOffset() const {
    const RectTransform* view = Viewport();
    const RectTransform* list = content.Get();
    if (!view || !list) return 0;
    // Both edges are compared in the viewport's own space, by way of the canvas, so the two rects
    // need not be parent and child.
    const glm::vec2 top = list->LocalToCanvas({0, list->rect().max.y});
    return view->CanvasToLocal(top).y - view->rect().max.y;
}

void ScrollRect::SetContentOffset(float offset) {
    RectTransform* list = content.Get();
    if (!list) return;
    const float clamped = std::clamp(offset, 0.0f, ScrollRange());
    const float move = clamped - ContentOffset();
    if (move != 0) list->SetAnchoredPosition(list->anchoredPosition() + glm::vec2(0, move));
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = ScrollRange();
    // An offset of 225 in a range of 900 gives 0.75; a list that cannot scroll counts as at the
    // top.
    return range > 0 ? 1.0f - std::clamp(ContentOffset() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    // Otherwise a running glide would carry the list on from the new position.
    _velocity = 0;
    SetContentOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * ScrollRange());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* view = Viewport();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    // Pointer deltas are pixels: 30 pixels at a scale factor of 2 move the list 15 units.
    const float units = data.delta.y / (canvas ? canvas->scaleFactor() : 1.0f);
    const float before = ContentOffset();
    SetContentOffset(before + units);
    const float dt = Time::unscaledDeltaTime();
    // Uses the distance really moved after clamping, so pulling against an end leaves no speed to
    // glide with.
    if (dt > 0) _velocity = (ContentOffset() - before) / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    if (!inertia) _velocity = 0;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0 && PointerInside()) {
        _velocity = 0;
        // Turning the wheel away from the user goes back up the list.
        SetContentOffset(ContentOffset() - wheel * scrollSensitivity);
    }
    if (_dragging || _velocity == 0 || dt <= 0) return;
    const float before = ContentOffset();
    SetContentOffset(before + _velocity * dt);
    // The power makes the slowdown independent of frame rate: two steps of 0.5 s multiply the
    // speed by about 0.367 each, together 0.135, as one step of 1 s does.
    _velocity *= std::pow(decelerationRate, dt);
    // Reaching an end, or slowing to a crawl, stops the glide.
    if (std::abs(_velocity) < RestingSpeed || ContentOffset() == before) _velocity = 0;
}

bool ScrollRect::PointerInside() const {
    const RectTransform* view = Viewport();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    return view && canvas && view->ContainsCanvasPoint(canvas->ScreenToCanvas(Input::mousePosition()));
}

}  // namespace hopline::platform
