#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Camera;
}

namespace hopline {

// The matchmaking stage's own view: while the stage is shown its camera takes over from the main camera, which
// is given back when the stage goes.
class StageView : public platform::Component {
public:
    platform::Ref<platform::Camera> stageCamera;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Camera> _mainCamera;
};

}  // namespace hopline
