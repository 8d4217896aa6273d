/*
 * Hands out taps by moving a frame counter and a cursor through a sorted list.
 */
#include "movement/ReplayTaps.h"

#include <algorithm>

namespace hopline {

ReplayTaps::ReplayTaps(std::vector<std::int64_t> frames) : _taps(std::move(frames)) {
    std::sort(_taps.begin(), _taps.end());
}

void ReplayTaps::Start() {
    _frame = 0;
    _next = 0;
}

bool ReplayTaps::TakeTap() {
    if (_frame < 0) return false;
    const std::int64_t frame = ++_frame;
    while (_next < _taps.size() && _taps[_next] < frame) ++_next;
    if (_next == _taps.size() || _taps[_next] != frame) return false;
    // A second tap on the same frame is dropped by the next ask.
    ++_next;
    return true;
}

}  // namespace hopline
