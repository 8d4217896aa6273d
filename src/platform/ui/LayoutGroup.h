#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace hopline::platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Places the active children of its object in a row or a column, with padding around and spacing between,
// in child order. With childControlWidth/Height it also sizes them (to their preferred size, spare room
// shared by the flexible ones when childForceExpand is set); otherwise children keep their own sizes.
// `childAlignment` places the whole row inside the padded rectangle.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAlignment childAlignment = TextAlignment::TopLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Positions (and sizes) the children now.
    void SetLayout();
    // The size the group would like: padding plus children plus spacing, along and across its axis.
    glm::vec2 PreferredSize() const;

    static glm::vec2 PreferredSizeOf(const RectTransform* element);

protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    std::vector<RectTransform*> LayoutChildren() const;
    bool _horizontal;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace hopline::platform
