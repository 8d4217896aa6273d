#pragma once
#include "platform/scene/Component.h"

namespace hopline::platform {

// Overrides what layouts read of an element: its preferred size (negative: not set), how it shares spare
// room, or leaves it out of its parent's layout altogether.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace hopline::platform
