/*
 * Keeps its rect stretched over the parent minus a strip at the bottom, measuring the strip on
 * every late update but resizing only when it changes.
 */
#include "ui/BannerSafeArea.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/Values.h"

namespace hopline {

void BannerSafeArea::Awake() {
    auto* rect = GetComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    LateUpdate();
}

void BannerSafeArea::LateUpdate() {
    const platform::Canvas* canvas = gameObject()->GetComponentInParent<platform::Canvas>();
    if (!canvas) return;
    const float inset = canvas->ScreenToCanvas({0, Values::BannerHeight}).y;
    if (inset == _inset) return;
    _inset = inset;
    auto* rect = GetComponent<platform::RectTransform>();
    // An inset of 100 takes 100 off the height and lifts the centre by 50, so the top edge stays
    // put.
    rect->SetSizeDelta({0, -inset});
    rect->SetAnchoredPosition({0, inset / 2});
}

}  // namespace hopline
