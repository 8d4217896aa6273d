#pragma once
#include <cstdint>
#include <vector>

#include "movement/ITapSource.h"

namespace hopline {

// Taps known in advance, by frame counted from the go signal (the first frame after it is 1): a taps script, a
// replay or a ghost. A tap whose frame passes without being taken is gone, as a press on the screen would be.
class ReplayTaps : public ITapSource {
public:
    explicit ReplayTaps(std::vector<std::int64_t> frames);

    // The frame the go signal came in; no tap is given before it.
    void StartAt(std::int64_t goFrame);
    bool TakeTap() override;

private:
    std::vector<std::int64_t> _frames;
    std::size_t _next = 0;
    std::int64_t _goFrame = -1;
};

}  // namespace hopline
