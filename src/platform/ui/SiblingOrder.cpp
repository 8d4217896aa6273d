#include "platform/ui/SiblingOrder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Transform.h"

namespace hopline::platform {

int SiblingOrder::GetSiblingIndex(const Transform* transform) {
    const Transform* parent = transform ? transform->parent() : nullptr;
    if (!parent) return 0;
    const auto& siblings = parent->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), transform) - siblings.begin());
}

// The transform keeps only appending, so the moved object and every sibling from its new place on are taken
// off and put back in the new order.
void SiblingOrder::SetSiblingIndex(Transform* transform, int index) {
    Transform* parent = transform ? transform->parent() : nullptr;
    if (!parent) return;
    std::vector<Transform*> order = parent->children();
    std::erase(order, transform);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(order.size())));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), transform);
    for (std::size_t i = at; i < order.size(); ++i) {
        order[i]->SetParent(nullptr, false);
        order[i]->SetParent(parent, false);
    }
}

void SiblingOrder::SetAsLastSibling(Transform* transform) {
    const Transform* parent = transform ? transform->parent() : nullptr;
    if (parent) SetSiblingIndex(transform, parent->childCount());
}

}  // namespace hopline::platform
