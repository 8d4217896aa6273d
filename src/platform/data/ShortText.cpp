/*
 * Shortens text by bytes: 60 stay whole, 61 come back as 63.
 */
#include "platform/data/ShortText.h"

namespace hopline::platform {

std::string ShortText(std::string_view text) {
    if (text.size() <= kShownTextLength) return std::string(text);
    return std::string(text.substr(0, kShownTextLength)) + "...";
}

}  // namespace hopline::platform
