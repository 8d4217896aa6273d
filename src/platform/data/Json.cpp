#include "platform/data/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace hopline::platform {
namespace {

// Where the text first opens an array or object past the limit, counting only brackets outside strings; none
// when it stays within. A text that is not JSON may count wrongly here, but the parser refuses it anyway.
std::optional<std::size_t> FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text) {
    if (std::optional<std::size_t> at = FirstTooDeep(text))
        return Failure{fmt::format("nested deeper than {} levels at byte {}", kMaxJsonDepth, *at)};
    try {
        return nlohmann::json::parse(text);
    } catch (const std::exception& error) {
        return Failure{JsonErrorText(error)};
    }
}

std::string JsonErrorText(const std::exception& error) {
    std::string_view text = error.what();
    if (text.starts_with("[json.exception.")) {
        std::size_t end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

int JsonInt(const nlohmann::json& value) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    bool inRange = true;
    if (value.is_number_unsigned()) {
        inRange = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
    } else if (value.is_number_integer()) {
        inRange = value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    } else if (value.is_number_float()) {
        // A fraction is cut towards zero as before; only the whole part must fit.
        inRange = value.get<double>() > lowest - 1.0 && value.get<double>() < highest + 1.0;
    }
    if (!inRange) throw std::out_of_range("number " + value.dump() + " is out of range for a whole number");
    return value.get<int>();
}

std::vector<int> JsonInts(const nlohmann::json& array) {
    if (!array.is_array()) return array.get<std::vector<int>>();  // nlohmann's own type error
    std::vector<int> numbers;
    numbers.reserve(array.size());
    for (const nlohmann::json& value : array) numbers.push_back(JsonInt(value));
    return numbers;
}

float JsonFloat(const nlohmann::json& value) {
    if (value.is_number() && !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max()))
        throw std::out_of_range("number " + value.dump() + " is out of range for a real number");
    return value.get<float>();
}

std::string DumpJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hopline::platform
