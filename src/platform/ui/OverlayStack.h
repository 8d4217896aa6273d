#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {

class GameObject;

// The overlays open over the screens, newest on top. Escape (or a controller's east button) closes the topmost one;
// with none open it backs out of the screen (what that means is the screen's: `backOut`). An overlay that its own
// control hid is dropped.
class OverlayStack : public Component {
public:
    std::function<void()> backOut;

    // Shows the overlay and puts it on top (an overlay already open moves to the top).
    void Open(GameObject* overlay);
    // Hides it; harmless when it is not open.
    void Close(GameObject* overlay);
    // The topmost overlay still showing; none when every one is closed.
    GameObject* Top();
    // What Escape does; answers whether an overlay was closed.
    bool Escape();

    void Update() override;

private:
    void DropClosed();

    std::vector<Ref<GameObject>> _open;
};

}  // namespace hopline::platform
