/*
 * A press exactly at BannerHeight already counts; the tap keys skip the height test.
 */
#include "movement/PointerTaps.h"

#include "platform/input/Input.h"
#include "progression/Values.h"

namespace hopline {

bool PointerTaps::TakeTap() {
    const auto press = platform::Input::PressBegan();
    return (press && press->y >= Values::BannerHeight) || platform::Input::TapDown();
}

}  // namespace hopline
