/*
 * Counts every call, then announces a taken tap before it makes the racer jump.
 */
#include "movement/TapInput.h"

#include "movement/Controller.h"
#include "movement/RacerParts.h"

namespace hopline {

void TapInput::TakeTaps() {
    ++_raceFrames;
    if (!_source->TakeTap()) return;
    TapTakenEvent.Invoke(this);
    if (parts) parts->control->Jump();
}

}  // namespace hopline
