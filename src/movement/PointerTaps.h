#pragma once
#include "movement/ITapSource.h"

namespace hopline {

// The player's device: a press of the primary pointer that began in this frame, unless it lies inside the advert
// banner strip at the bottom of the screen, or a tap key (Space, Up, W, Enter) or a controller's south button.
class PointerTaps : public ITapSource {
public:
    bool TakeTap() override;
};

}  // namespace hopline
