#include "progression/IntListText.h"

#include <charconv>
#include <string>

#include "platform/scene/Log.h"

namespace hopline {

std::vector<int> ReadIntList(std::string_view text, std::string_view listName) {
    std::vector<int> values;
    std::size_t begin = 0;
    // The <= lets an empty last piece be seen: "1," yields 1 and then a warning for "", and an
    // empty text gives one warning and an empty list.
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(begin, end - begin);
        int value = 0;
        auto [last, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it cannot use, so "1.5" parses as 1; comparing
        // last with the piece's end rejects it.
        if (ec == std::errc() && last == piece.data() + piece.size() && !piece.empty())
            values.push_back(value);
        else
            platform::Log::Warning("{} holds a piece that is not a whole number: \"{}\"", listName, piece);
        begin = end + 1;
    }
    return values;
}

}  // namespace hopline
