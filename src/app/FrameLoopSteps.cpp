#include "app/FrameLoopSteps.h"

#include <algorithm>
#include <cmath>

namespace hopline {

int FrameLoopSteps::Add(float realSeconds) {
    _owed += std::max(realSeconds, 0.0f);
    // A frame is due a hair early, so a screen drawing at exactly the game's rate never skips one to rounding.
    const int due = static_cast<int>(std::floor(_owed / FrameSeconds + 1e-3));
    const int run = std::min(due, MostPerDrawnFrame);
    _owed = run < due ? 0.0 : std::max(_owed - run * static_cast<double>(FrameSeconds), 0.0);
    return run;
}

}  // namespace hopline
