/*
 * Hands the area's three settings to the racer's controller; player must not be null.
 */
#include "course/ForceArea.h"

#include "movement/Controller.h"

namespace hopline {

void ForceArea::ApplyAreaForce(Controller* player) const {
    player->ApplyAreaForce(speedMultiplier, jumpMultiplier, disableWallDirection);
}

}  // namespace hopline
