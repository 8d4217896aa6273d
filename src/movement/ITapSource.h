#pragma once

namespace hopline {

// Where a racer's taps come from: the player's device, the player bot, a taps script, a replay or a ghost. A
// racer's only input is whether it was tapped in a frame.
class ITapSource {
public:
    virtual ~ITapSource() = default;
    // True once for a tap that belongs to the current frame.
    virtual bool TakeTap() = 0;
};

}  // namespace hopline
