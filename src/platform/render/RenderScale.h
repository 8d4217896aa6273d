#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace hopline::platform {

// The fraction of the window's resolution the 3D scene is drawn at, while the UI stays sharp at the full one.
// It drops a step when frames miss their budget and tries a step higher after a long while at the budget; a step
// that misses again as soon as it is tried is not tried again.
class RenderScale {
public:
    static constexpr std::array<float, 5> Steps{1.0f, 0.8f, 0.65f, 0.5f, 0.4f};
    static constexpr int WindowFrames = 60;  // frames judged together, by their median so a lone stall counts little
    static constexpr int WindowsBeforeTrial = 10;  // windows at the budget before a higher step is tried

    // Starts from the highest step at or under `scale` (the full size when it is 1 or more); the higher ones are
    // still tried after a while at the budget.
    void StartAt(float scale);
    // Counts a frame of that many seconds, against a budget of `budget` seconds a frame.
    void Add(float seconds, float budget);
    float value() const { return Steps[_step]; }

private:
    void Judge(float median, float budget);

    std::vector<float> _window;
    std::size_t _step = 0;
    std::size_t _ceiling = 0;  // the highest step (lowest index) still worth trying
    int _windowsAtBudget = 0;
    bool _justTried = false;
};

}  // namespace hopline::platform
