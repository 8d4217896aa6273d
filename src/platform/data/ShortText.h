#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hopline::platform {

// How much of an outside value a warning shows: enough to recognise it, never a whole answer in the log.
inline constexpr std::size_t kShownTextLength = 60;

// The text itself when it is short, else its first kShownTextLength bytes followed by "...".
std::string ShortText(std::string_view text);

}  // namespace hopline::platform
