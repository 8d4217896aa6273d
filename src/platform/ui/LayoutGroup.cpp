/*
 * Measures elements and arranges a group's children along one axis, using the same code for rows
 * and columns through the indices along and across. Preferred sizes are worked out from the bottom
 * up: a group asks its children, which may be groups themselves. SetLayout gathers sizes, shares
 * out spare room, then writes anchors, size and position to its direct children; it does not call
 * SetLayout on groups nested inside them.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// A disabled element counts as absent, so none of its overrides apply.
const LayoutElement* ElementOf(const RectTransform* rect) {
    const LayoutElement* element = rect->GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}

float Flexible(const RectTransform* rect, int axis) {
    const LayoutElement* element = ElementOf(rect);
    if (!element) return 0;
    return std::max(0.0f, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
}

}  // namespace

// Starts from the current size, lets an enabled group or else a label replace it, then lets a
// LayoutElement override each axis on its own. An element with none of these prefers the size it
// already has.
glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform* element) {
    glm::vec2 size = element->size();
    if (const LayoutGroup* group = element->GetComponent<LayoutGroup>(); group && group->enabled()) {
        size = group->PreferredSize();
    } else if (const Label* label = element->GetComponent<Label>(); label && label->enabled()) {
        size = {label->preferredWidth(), label->preferredHeight()};
    }
    if (const LayoutElement* layout = ElementOf(element)) {
        if (layout->preferredWidth >= 0) size.x = layout->preferredWidth;
        if (layout->preferredHeight >= 0) size.y = layout->preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf() || object->IsDestroying()) continue;
        RectTransform* rect = object->GetComponent<RectTransform>();
        if (!rect) continue;
        if (const LayoutElement* element = ElementOf(rect); element && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::PreferredSize() const {
    const int along = _horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<RectTransform*> children = LayoutChildren();
    glm::vec2 size(padding.left + padding.right, padding.top + padding.bottom);
    float acrossMax = 0;
    for (const RectTransform* child : children) {
        const glm::vec2 preferred = PreferredSizeOf(child);
        size[along] += preferred[along];
        acrossMax = std::max(acrossMax, preferred[across]);
    }
    // The test keeps the unsigned count from wrapping below zero. Three children 100 wide with
    // spacing 10 and padding 5 on each side want 10 + 300 + 20 = 330.
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    size[across] += acrossMax;
    return size;
}

void LayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int along = _horizontal ? 0 : 1;
    const int across = 1 - along;
    const bool controlAlong = _horizontal ? childControlWidth : childControlHeight;
    const bool controlAcross = _horizontal ? childControlHeight : childControlWidth;
    const bool expandAlong = _horizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool expandAcross = _horizontal ? childForceExpandHeight : childForceExpandWidth;

    // Distances from the rectangle's top-left corner, x to the right and y downwards.
    const glm::vec2 inner = own->size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    const glm::vec2 start(padding.left, padding.top);

    std::vector<glm::vec2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (const RectTransform* child : children) {
        sizes.push_back(controlAlong || controlAcross ? PreferredSizeOf(child) : child->size());
        if (!controlAlong) sizes.back()[along] = child->size()[along];
        if (!controlAcross) sizes.back()[across] = child->size()[across];
        used += sizes.back()[along];
        flexibleTotal += expandAlong ? 1.0f : Flexible(child, along);
    }
    // Two children of 100 with spacing 20 in an inner width of 300 use 220 and leave 80. Flexible
    // widths of 1 and 3 split that into 20 and 60, so the slots are 120 and 160. Children that
    // overflow get no share and are not shrunk.
    const float spare = std::max(0.0f, inner[along] - used);

    // Each child gets a slot; spare room widens the slots of the flexible children (all, when forced).
    std::vector<float> slots;
    float slotsTotal = spacing * static_cast<float>(children.size() - 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float weight = expandAlong ? 1.0f : Flexible(children[i], along);
        const float share = flexibleTotal > 0 ? spare * weight / flexibleTotal : 0;
        slots.push_back(sizes[i][along] + share);
        // A child whose size is not controlled keeps it and only moves within the wider slot.
        if (controlAlong) sizes[i][along] = slots.back();
        if (controlAcross && expandAcross) sizes[i][across] = inner[across];
        slotsTotal += slots.back();
    }

    // Rows are placed by childAlignment: the top-left fraction of a 3 x 3 grid, y downwards here.
    const glm::vec2 align = AlignmentFractions(childAlignment);
    const glm::vec2 place(align.x, 1.0f - align.y);
    // Room is left over here only when no child is flexible. On overflow the offset is held at
    // zero, so the row starts at the padding edge.
    float cursor = start[along] + std::max(0.0f, inner[along] - slotsTotal) * place[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        glm::vec2 corner;
        corner[along] = cursor + (slots[i] - sizes[i][along]) * place[along];
        corner[across] = start[across] + (inner[across] - sizes[i][across]) * place[across];
        cursor += slots[i] + spacing;

        child->SetAnchors({0, 1}, {0, 1});
        if (child->size() != sizes[i]) child->SetSizeDelta(sizes[i]);
        const glm::vec2 pivot = child->pivot();
        // The downward distance is negated because y points up here, and the pivot's offset inside
        // the child is added. A corner at (10, 20), size 100 x 40 and a centred pivot give (60,
        // -40).
        child->SetAnchoredPosition({corner.x + pivot.x * sizes[i].x, -(corner.y + (1 - pivot.y) * sizes[i].y)});
    }
}

}  // namespace hopline::platform
