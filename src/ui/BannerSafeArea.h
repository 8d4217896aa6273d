#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// The screens' frame: the whole canvas but the advert strip at its bottom, so no button of a screen sits under the
// strip. It follows the strip's height as the banner comes and goes.
class BannerSafeArea : public platform::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    float _inset = -1;
};

}  // namespace hopline
