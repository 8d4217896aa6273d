/*
 * Turns a control into the window pixel at its centre and injects a press there, so the press goes
 * through the input system instead of calling the control's handler.
 */
#include "ui/UiPress.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace hopline {

std::optional<glm::vec2> UiPress::PixelOf(const platform::Component* control) {
    if (!control) return std::nullopt;
    const auto* rect = control->GetComponent<platform::RectTransform>();
    const platform::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    // The layout is brought up to date first, or the rectangle read below could be an old one.
    if (platform::Scene* scene = control->scene()) platform::UiSystem::Of(*scene).LayoutAll();
    return canvas->CanvasToScreen(rect->canvasRect().center());
}

bool UiPress::Press(const platform::Component* control) {
    const std::optional<glm::vec2> pixel = PixelOf(control);
    if (!pixel) return false;
    platform::Input::InjectPress(*pixel);
    return true;
}

}  // namespace hopline
