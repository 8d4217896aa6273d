/*
 * Keeps a canvas's rectangle matched to the window, in canvas units. scaleFactor gives the pixels
 * per unit, size divides the window by it, and FitToScreen writes the result into the
 * RectTransform. Awake registers the canvas with the UI system and fits it at once, unless it lies
 * inside another canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace hopline::platform {

float Canvas::scaleFactor() const {
    const glm::vec2 screen(Input::screenSize());
    // For an empty window, 1 avoids a zero scale, which ScreenToCanvas would divide by.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // The smaller ratio lets the whole reference fit: a 540 x 1200 window gives min(0.5, 0.625) =
    // 0.5, so size() is 1080 x 2400.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

glm::vec2 Canvas::size() const {
    const glm::vec2 screen(Input::screenSize());
    if (screen.x <= 0 || screen.y <= 0) return referenceResolution;
    return screen / scaleFactor();
}

Canvas* Canvas::Create(Scene& scene, std::string name) {
    GameObject* object = scene.CreateGameObject(std::move(name));
    object->AddComponent<RectTransform>();
    return object->AddComponent<Canvas>();
}

RectTransform* Canvas::CreateElement(Scene& scene, std::string name, Transform* parent) {
    return scene.CreateGameObject(std::move(name), parent)->AddComponent<RectTransform>();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    UiSystem::Of(*scene()).Register(this);
    // A canvas inside another is laid out as one of its elements.
    const Transform* parent = transform()->parent();
    if (!parent || !parent->gameObject()->GetComponentInParent<Canvas>()) FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::vec2 extent = size();
    // Each value is written only when it differs, so an unchanged window causes no setter calls.
    if (rect->sizeDelta() != extent) rect->SetSizeDelta(extent);
    if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    // The canvas's centre sits half its size from the origin, so canvas units start at the bottom-left.
    if (rect->anchoredPosition() != extent * 0.5f) rect->SetAnchoredPosition(extent * 0.5f);
}

}  // namespace hopline::platform
