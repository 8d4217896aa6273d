#include "movement/ReplayTaps.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace hopline {

ReplayTaps::ReplayTaps(std::vector<std::int64_t> frames) : _frames(std::move(frames)) {
    std::sort(_frames.begin(), _frames.end());
}

void ReplayTaps::StartAt(std::int64_t goFrame) {
    _goFrame = goFrame;
    _next = 0;
}

bool ReplayTaps::TakeTap() {
    if (_goFrame < 0) return false;
    const std::int64_t frame = platform::Time::frameCount() - _goFrame;
    while (_next < _frames.size() && _frames[_next] < frame) ++_next;
    if (_next == _frames.size() || _frames[_next] != frame) return false;
    ++_next;
    return true;
}

}  // namespace hopline
