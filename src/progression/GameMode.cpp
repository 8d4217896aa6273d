/*
 * Gives log text for a race mode; anything but fixedLap reads "battleRoyale".
 */
#include "progression/GameMode.h"

namespace hopline {

const char* GameModeName(GameMode mode) { return mode == GameMode::fixedLap ? "fixedLap" : "battleRoyale"; }

}  // namespace hopline
