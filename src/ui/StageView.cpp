/*
 * Turns the main camera off while the stage is enabled and remembers it, so disabling restores
 * that same camera.
 */
#include "ui/StageView.h"

#include "platform/render/Camera.h"

namespace hopline {

void StageView::OnEnable() {
    platform::Camera* main = platform::Camera::main();
    if (main && main != stageCamera.Get()) {
        _mainCamera = main;
        main->SetEnabled(false);
    }
}

void StageView::OnDisable() {
    if (platform::Camera* main = _mainCamera.Get()) main->SetEnabled(true);
    _mainCamera = nullptr;
}

}  // namespace hopline
