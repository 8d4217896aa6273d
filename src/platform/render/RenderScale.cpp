#include "platform/render/RenderScale.h"

#include <algorithm>
#include <utility>

namespace hopline::platform {
namespace {

// Pacing holds a frame at the budget, so a median a little over it is timing noise, not a miss.
constexpr float MissMargin = 1.08f;
constexpr float MetMargin = 1.05f;

}  // namespace

void RenderScale::StartAt(float scale) {
    _step = 0;
    while (_step + 1 < Steps.size() && Steps[_step] > scale) ++_step;
}

void RenderScale::Add(float seconds, float budget) {
    _window.push_back(seconds);
    if (static_cast<int>(_window.size()) < WindowFrames) return;
    auto middle = _window.begin() + WindowFrames / 2;
    std::nth_element(_window.begin(), middle, _window.end());
    const float median = *middle;
    _window.clear();
    Judge(median, budget);
}

void RenderScale::Judge(float median, float budget) {
    const bool tried = std::exchange(_justTried, false);
    if (median > budget * MissMargin) {
        _windowsAtBudget = 0;
        if (_step + 1 == Steps.size()) return;
        ++_step;
        // The higher step missed again as soon as it was tried: this machine cannot hold it.
        if (tried) _ceiling = _step;
        return;
    }
    if (median > budget * MetMargin || _step == _ceiling) {
        _windowsAtBudget = 0;
        return;
    }
    if (++_windowsAtBudget < WindowsBeforeTrial) return;
    _windowsAtBudget = 0;
    --_step;
    _justTried = true;
}

}  // namespace hopline::platform
