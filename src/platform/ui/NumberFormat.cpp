/*
 * Writes numbers from a digit pattern or as a clock. Parse counts the pattern's places, and
 * Pattern rounds once to a scaled integer before splitting it into digits, so a carry such as 9.99
 * to 10.0 reaches the whole part by itself.
 */
#include "platform/ui/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hopline::platform {
namespace {

struct PatternParts {
    int forcedIntegerDigits = 0;
    int forcedDecimals = 0;
    int decimals = 0;
};

PatternParts Parse(std::string_view pattern) {
    PatternParts parts;
    const std::size_t dot = pattern.find('.');
    const std::string_view integer = pattern.substr(0, dot);
    parts.forcedIntegerDigits = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
    if (dot == std::string_view::npos) return parts;
    const std::string_view fraction = pattern.substr(dot + 1);
    // After the dot, "0#" gives two decimals of which one is forced; the first other character
    // ends the count.
    for (char c : fraction) {
        if (c != '0' && c != '#') break;
        ++parts.decimals;
        // A '0' forces every place up to it.
        if (c == '0') parts.forcedDecimals = parts.decimals;
    }
    return parts;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", std::max(value, 0));
    return text;
}

}  // namespace

std::string NumberFormat::Pattern(double value, std::string_view pattern) {
    const PatternParts parts = Parse(pattern);
    const double scale = std::pow(10.0, parts.decimals);
    const long long scaled = std::llround(std::fabs(value) * scale);
    const long long whole = scaled / static_cast<long long>(scale);
    // The remainder loses its leading zeros, so they are put back: 7.05 at two decimals is 705,
    // whose remainder 5 becomes "05".
    std::string fraction = std::to_string(scaled % static_cast<long long>(scale));
    fraction.insert(
        0, static_cast<std::size_t>(parts.decimals) - std::min(fraction.size(), std::size_t(parts.decimals)), '0');
    if (parts.decimals == 0) fraction.clear();
    while (static_cast<int>(fraction.size()) > parts.forcedDecimals && fraction.back() == '0') fraction.pop_back();
    // A zero whole part writes nothing unless forced, so 0.5 under "#.#" becomes ".5".
    std::string integer = whole == 0 ? std::string() : std::to_string(whole);
    if (static_cast<int>(integer.size()) < parts.forcedIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(parts.forcedIntegerDigits) - integer.size(), '0');
    std::string text = fraction.empty() ? integer : integer + "." + fraction;
    // Tested after rounding, so -0.001 at two decimals gets no minus.
    if (value < 0 && scaled != 0) text.insert(0, "-");
    return text;
}

// Nothing is carried over: 75 seconds stay "75", and negative values show as "00".
std::string NumberFormat::Clock(int hours, int minutes, int seconds) {
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace hopline::platform
