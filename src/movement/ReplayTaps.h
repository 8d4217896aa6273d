#pragma once
#include <cstdint>
#include <vector>

#include "movement/ITapSource.h"

namespace hopline {

// Taps known in advance, by frame of the race counted from the go signal (the first frame after it is 1): a taps
// script, a replay or a ghost. The racer asks once per frame of the race (never while it is paused), so each ask
// is the next frame. A tap whose frame passes without being taken is gone, as a press on the screen would be.
class ReplayTaps : public ITapSource {
public:
    explicit ReplayTaps(std::vector<std::int64_t> frames);

    // The go signal came: the next ask is frame 1. No tap is given before it.
    void Start();
    bool TakeTap() override;

private:
    std::vector<std::int64_t> _taps;
    std::size_t _next = 0;
    // The frame of the race the last ask was in; none before the go signal.
    std::int64_t _frame = -1;
};

}  // namespace hopline
