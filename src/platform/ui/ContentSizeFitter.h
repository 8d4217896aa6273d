#pragma once
#include "platform/scene/Component.h"

namespace hopline::platform {

// Resizes its element to its preferred size (the layout group or label on it): a scroll list's content.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

}  // namespace hopline::platform
