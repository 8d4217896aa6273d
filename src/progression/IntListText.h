#pragma once
#include <string_view>
#include <vector>

namespace hopline {

// The remote lists of whole numbers, written "1,2,10000". Each piece must be a plain decimal integer; a piece that
// is not (empty, "x", "1.5", out of range) is left out with a warning naming the list, and the rest is kept.
std::vector<int> ReadIntList(std::string_view text, std::string_view listName);

}  // namespace hopline
