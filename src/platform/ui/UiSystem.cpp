/*
 * Lays out, hit-tests and draws the canvas trees, and turns the mouse button into press, drag and
 * click calls. PreUpdate lays out first and then routes the pointer, so hits are tested against
 * current rectangles. RoutePointer drives a small state machine: PressBegan picks the targets,
 * PointerMoved may start a drag, and PressEnded sends the release and resets. Drawing and
 * hit-testing walk the same sorted canvases and the same child order, so the graphic drawn on top
 * also gets the press.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// The nearest object, from `from` upwards, with an enabled component that handles H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (Transform* at = from ? from->transform() : nullptr; at; at = at->parent())
        for (const auto& component : at->gameObject()->components())
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return at->gameObject();
    return nullptr;
}

// Calls every enabled component on the target that implements H; a null target, such as a press on
// empty space, is ignored.
template <class H, class Call>
void Send(GameObject* target, const char* hook, Call call) {
    if (!target) return;
    for (H* handler : target->GetComponents<H>()) {
        // Handler interfaces do not derive from Component, so the owner is found by a cast across
        // the object's bases.
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !component->isActiveAndEnabled()) continue;
        Scene::Guard(hook, component, [&] { call(*handler); });
    }
}

const RectMask* MaskOn(const GameObject* object) {
    const RectMask* mask = object->GetComponent<RectMask>();
    return mask && mask->enabled() ? mask : nullptr;
}

// Goes from parent to child, because a child's position and size come from its parent's rectangle,
// which the fitter may have just changed.
void LayoutBranch(RectTransform* rect) {
    rect->Refresh();
    if (auto* fitter = rect->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
    if (auto* group = rect->GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
    for (Transform* child : rect->transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        if (auto* childRect = object->GetComponent<RectTransform>()) LayoutBranch(childRect);
    }
}

void DrawBranch(GameObject* object, UiDrawList& list) {
    if (!object->activeSelf() || object->IsDestroying()) return;
    const RectMask* mask = MaskOn(object);
    const RectTransform* rect = object->GetComponent<RectTransform>();
    // Pushed before the object's own graphics, so they are clipped too; the same condition guards
    // PopClip, which keeps the two paired.
    if (mask && rect) list.PushClip(rect->canvasRect());
    for (const Graphic* graphic : object->GetComponents<Graphic>())
        if (graphic->enabled()) graphic->Draw(list);
    for (Transform* child : object->transform()->children()) DrawBranch(child->gameObject(), list);
    if (mask && rect) list.PopClip();
}

// The last graphic in drawing order that catches a press at the point: the one drawn on top.
void RaycastBranch(GameObject* object, glm::vec2 point, Graphic*& hit) {
    if (!object->activeSelf() || object->IsDestroying()) return;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    // A masked branch is cut to the mask, for presses as for drawing.
    if (MaskOn(object) && rect && !rect->canvasRect().Contains(point)) return;
    if (rect) {
        for (Graphic* graphic : object->GetComponents<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget) continue;
            // Each later match replaces the earlier one, so the walk goes on to the end instead of
            // stopping at the first hit.
            if (rect->ContainsCanvasPoint(point) && CanvasGroup::EffectiveBlocksRaycasts(object)) hit = graphic;
        }
    }
    for (Transform* child : object->transform()->children()) RaycastBranch(child->gameObject(), point, hit);
}

}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    if (UiSystem* system = scene.GetSystem<UiSystem>()) return *system;
    return scene.AddSystem<UiSystem>(scene);
}

void UiSystem::PreUpdate() {
    LayoutAll();
    RoutePointer();
}

void UiSystem::Register(Canvas* canvas) { _canvases.emplace_back(canvas); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    // Drops references whose canvas is gone, so the loop below can use Get without a null check.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (!canvas->isActiveAndEnabled() || canvas->gameObject()->IsDestroying()) continue;
        // A canvas inside another is part of that one's tree.
        const Transform* parent = canvas->transform()->parent();
        if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep the order they were registered in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiSystem::LayoutAll() {
    for (Canvas* canvas : SortedCanvases()) {
        canvas->FitToScreen();
        if (auto* rect = canvas->GetComponent<RectTransform>()) LayoutBranch(rect);
    }
}

const UiDrawList& UiSystem::BuildDrawList() {
    // Layout runs again here so that changes made since PreUpdate's pass are drawn in place.
    LayoutAll();
    _drawList.Clear();
    const std::vector<Canvas*> canvases = SortedCanvases();
    if (!canvases.empty()) {
        // One size and scale serve the whole list, taken from the lowest canvas in the order.
        _drawList.canvasSize = canvases.front()->size();
        _drawList.pixelsPerUnit = canvases.front()->scaleFactor();
    }
    for (Canvas* canvas : canvases) DrawBranch(canvas->gameObject(), _drawList);
    return _drawList;
}

Graphic* UiSystem::Raycast(glm::vec2 pixel) const {
    std::vector<Canvas*> canvases = SortedCanvases();
    // Backwards through the drawing order: the topmost canvas with a hit wins, and those below are
    // not asked.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* hit = nullptr;
        RaycastBranch((*it)->gameObject(), (*it)->ScreenToCanvas(pixel), hit);
        if (hit) return hit;
    }
    return nullptr;
}

bool UiSystem::IsPointerOverUi() {
    Scene* scene = Scene::Current();
    const UiSystem* ui = scene ? scene->GetSystem<UiSystem>() : nullptr;
    // The flag still reports a press that landed on the UI this frame if its handler has since
    // hidden the graphic, when a new raycast would miss.
    return ui && (ui->_pressOnUi || ui->Raycast(Input::mousePosition()) != nullptr);
}

void UiSystem::SetSelected(Component* component) { _selected = component; }

void UiSystem::RoutePointer() {
    _pressOnUi = false;
    const bool up = Input::GetMouseButtonUp(0);
    if (Input::GetMouseButtonDown(0)) {
        const glm::vec2 at = Input::PressBegan().value_or(Input::mousePosition());
        PressBegan(at);
        // A quick tap can go down and up within one frame; it is handled as a press and a release
        // at the same point, with no drag.
        if (up) {
            PressEnded(at);
            return;
        }
    }
    if (!_pressed) return;
    PointerMoved(Input::mousePosition());
    if (up) PressEnded(Input::mousePosition());
}

void UiSystem::PressBegan(glm::vec2 pixel) {
    Graphic* hit = Raycast(pixel);
    _pressOnUi = hit != nullptr;
    GameObject* object = hit ? hit->gameObject() : nullptr;
    GameObject* down = FindHandler<IPointerDownHandler>(object);
    // An object that only handles clicks still becomes the press target, so PressEnded can match
    // the release against it.
    GameObject* press = down ? down : FindHandler<IPointerClickHandler>(object);
    _pressTarget = press;
    // Looked up apart from the press target: pressing a toggle inside a scroll list sends the
    // press to the toggle and a drag to the list.
    _dragTarget = FindHandler<IDragHandler>(object);
    _pressed = true;
    _dragging = false;
    // A press anywhere but on the focused control takes the keyboard from it.
    if (Component* focus = _selected.Get(); focus && focus->gameObject() != press) _selected = nullptr;
    _data = PointerEventData{pixel, pixel, glm::vec2(0), press};
    Send<IPointerDownHandler>(down, "OnPointerDown", [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void UiSystem::PointerMoved(glm::vec2 pixel) {
    if (pixel == _data.position) return;
    _data.delta = pixel - _data.position;
    _data.position = pixel;
    GameObject* drag = _dragTarget.Get();
    // Distance is taken from where the press began, in pixels, so slow movement adds up to a drag.
    // The move that crosses the threshold sends OnBeginDrag and then OnDrag, with a delta covering
    // that last step only.
    if (!_dragging && drag && glm::length(pixel - _data.pressPosition) >= DragThreshold) {
        _dragging = true;
        Send<IDragHandler>(drag, "OnBeginDrag", [this](IDragHandler& h) { h.OnBeginDrag(_data); });
    }
    if (_dragging) Send<IDragHandler>(drag, "OnDrag", [this](IDragHandler& h) { h.OnDrag(_data); });
}

void UiSystem::PressEnded(glm::vec2 pixel) {
    _data.delta = pixel - _data.position;
    _data.position = pixel;
    GameObject* press = _pressTarget.Get();
    Send<IPointerUpHandler>(press, "OnPointerUp", [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // A drag cancels the click, so scrolling a list by one of its controls does not also activate
    // it. With no drag handler above the press, no drag starts, and a release back over the
    // control still clicks.
    if (!_dragging && press) {
        Graphic* hit = Raycast(pixel);
        // A click needs the release over the control the press began on.
        if (FindHandler<IPointerClickHandler>(hit ? hit->gameObject() : nullptr) == press)
            Send<IPointerClickHandler>(press, "OnPointerClick",
                                       [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    // Comes after OnPointerUp; the state below is cleared last because the handlers' targets and
    // _dragging are needed until here.
    if (_dragging) Send<IDragHandler>(_dragTarget.Get(), "OnEndDrag", [this](IDragHandler& h) { h.OnEndDrag(_data); });
    _pressed = false;
    _dragging = false;
    _pressTarget = nullptr;
    _dragTarget = nullptr;
}

}  // namespace hopline::platform
