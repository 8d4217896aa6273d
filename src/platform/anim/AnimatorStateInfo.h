#pragma once
#include <string>
#include <string_view>

namespace hopline::platform {

// A snapshot of the state a layer plays. normalizedTime counts cycles: 1.5 is halfway through the second loop.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of one cycle
    float speed = 1;   // the effective playback speed, parameter included
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace hopline::platform
