#include "ui/FinishLayout.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hopline {
namespace {

bool Shown(const platform::RectTransform* part) { return part && part->gameObject()->activeSelf(); }

void Lift(platform::RectTransform* part, float by) {
    if (part) part->SetAnchoredPosition(part->anchoredPosition() + glm::vec2(0, by));
}

}  // namespace

void FinishLayout::Apply() const {
    if (!standings || !seasonBar || !buttonRow) return;
    float bottom = buttonRow->canvasRect().max.y;
    if (Shown(records)) bottom = StandOn(records, nullptr, bottom + Gap);
    // The glow is wider than its button, so it is the one that must clear the parts around it.
    if (Shown(passOffer)) bottom = StandOn(Shown(passGlow) ? passGlow : passOffer, passOffer, bottom + Gap);
    FitStandings(bottom + Gap, seasonBar->canvasRect().min.y - Gap);
}

float FinishLayout::StandOn(platform::RectTransform* part, platform::RectTransform* companion, float bottom) {
    const float by = bottom - part->canvasRect().min.y;
    Lift(part, by);
    if (companion != part) Lift(companion, by);
    return part->canvasRect().max.y;
}

void FinishLayout::FitStandings(float bottom, float top) const {
    // The scale is taken off before measuring, so the rows' own height decides it.
    standings->transform()->SetLocalScale(glm::vec3(1));
    const float height = standings->canvasRect().height();
    const float room = std::max(top - bottom, 0.0f);
    const float scale = height > room && height > 0 ? room / height : 1.0f;
    standings->transform()->SetLocalScale(glm::vec3(scale, scale, 1));
    const platform::Rect box = standings->canvasRect();
    Lift(standings, (top + bottom) / 2 - box.center().y);
}

}  // namespace hopline
