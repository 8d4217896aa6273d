#pragma once
#include <string>
#include <string_view>

namespace hopline::platform {

// Numbers as the screens' patterns write them.
class NumberFormat {
public:
    // A custom pattern of '0' (a digit always written), '#' (a digit written only when it means something) and
    // one '.': "00.00" writes 7.5 as "07.50"; "###.##" writes 12.345 as "12.35", 7.5 as "7.5" and 0 as "" (no
    // digit is forced). Rounded half away from zero; a minus sign goes first when the written number is not 0.
    static std::string Pattern(double value, std::string_view pattern);
    // "{0:00}:{1:00}:{2:00}": hours, minutes and seconds, each at least two digits ("01:02:03").
    static std::string Clock(int hours, int minutes, int seconds);
};

}  // namespace hopline::platform
