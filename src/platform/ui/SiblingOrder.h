#pragma once

namespace hopline::platform {

class Transform;

// Where a UI object stands among its siblings: later siblings draw on top and take presses first.
class SiblingOrder {
public:
    static int GetSiblingIndex(const Transform* transform);
    // Moves it to `index` among its siblings (clamped to the ends); the others keep their order.
    static void SetSiblingIndex(Transform* transform, int index);
    static void SetAsFirstSibling(Transform* transform) { SetSiblingIndex(transform, 0); }
    static void SetAsLastSibling(Transform* transform);
};

}  // namespace hopline::platform
