#pragma once

namespace hopline::platform {

class UiDrawList;

// What the renderer draws over the scene each frame: the UI. The UI's scene system is one, and the renderer
// finds it among the scene's systems, so drawing needs nothing of the UI toolkit.
class UiOverlay {
public:
    // Lays the overlay out and fills the frame's draw list; the renderer calls it once per frame it draws.
    virtual const UiDrawList& BuildDrawList() = 0;

protected:
    ~UiOverlay() = default;
};

}  // namespace hopline::platform
