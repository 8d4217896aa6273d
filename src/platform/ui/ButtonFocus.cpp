#include "platform/ui/ButtonFocus.h"

#include <algorithm>
#include <limits>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace hopline::platform {
namespace {

// How much a step aside counts against a button, beside one straight ahead: the focus keeps to its row or column.
constexpr float kAsideWeight = 2.0f;

}  // namespace

std::vector<ButtonFocus::Place> ButtonFocus::Reachable() const {
    UiSystem& ui = UiSystem::Of(*scene());
    ui.LayoutAll();
    std::vector<Place> places;
    for (Button* button : scene()->FindObjectsOfType<Button>()) {
        const auto* rect = button->GetComponent<RectTransform>();
        const Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (!canvas || !button->IsInteractable()) continue;
        const glm::vec2 centre = canvas->CanvasToScreen(rect->canvasRect().center());
        const Graphic* top = ui.Raycast(centre);
        if (top && top->GetComponentInParent<Button>() == button) places.push_back({button, centre});
    }
    return places;
}

void ButtonFocus::Update() {
    if (const auto step = Input::MoveDown()) Move(*step);
    Button* button = _focused.Get();
    // A button hidden since it took the focus has given it up.
    if (button && !button->focused()) Focus(nullptr);
    if (!button || !button->focused() || !Input::SubmitDown()) return;
    const std::vector<Place> places = Reachable();
    if (std::any_of(places.begin(), places.end(), [button](const Place& p) { return p.button == button; }))
        button->Press();
}

// The first move with nothing focused picks the button highest on the screen (leftmost of a row); later moves
// go to the nearest one that way.
void ButtonFocus::Move(glm::ivec2 step) {
    const std::vector<Place> places = Reachable();
    const auto current =
        std::find_if(places.begin(), places.end(), [this](const Place& p) { return p.button == _focused.Get(); });
    if (current == places.end()) {
        const auto first = std::min_element(places.begin(), places.end(), [](const Place& a, const Place& b) {
            return a.centre.y != b.centre.y ? a.centre.y > b.centre.y : a.centre.x < b.centre.x;
        });
        Focus(first == places.end() ? nullptr : first->button);
        return;
    }
    const glm::vec2 way(step);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Place& place : places) {
        const glm::vec2 offset = place.centre - current->centre;
        const float ahead = glm::dot(offset, way);
        if (place.button == current->button || ahead <= 0) continue;
        const float score = ahead + kAsideWeight * std::abs(offset.x * way.y - offset.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = place.button;
        }
    }
    if (best) Focus(best);
}

void ButtonFocus::Focus(Button* button) {
    if (Button* old = _focused.Get()) old->SetFocused(false);
    _focused = button;
    if (button) button->SetFocused(true);
}

}  // namespace hopline::platform
