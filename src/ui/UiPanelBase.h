#pragma once
#include "platform/scene/Component.h"

namespace hopline::platform {
class CanvasGroup;
}

namespace hopline {

class UiWidgets;

// A full-screen panel the panel manager switches to. A hidden screen stays active (its per-frame work and its
// event subscriptions go on); it is only made transparent and deaf to presses.
class UiPanelBase : public platform::Component {
public:
    virtual void Show(bool value);
    bool IsShown() const;
    // Takes its widgets from the screen's layout.
    virtual void Bind(const UiWidgets& widgets) = 0;
    // Escape with no overlay open: what backing out of this screen means (nothing by default).
    virtual void Back() {}

protected:
    platform::CanvasGroup* Group();
};

}  // namespace hopline
