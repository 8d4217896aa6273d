/*
 * Three visitors read the held variant as an integer, a real number or text, and std::visit picks
 * the overload for the alternative inside. The two numeric views give nothing for an empty value
 * or for text they cannot read to its last character, while the text view has an answer for every
 * alternative.
 */
#include "platform/services/ConfigValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace hopline::platform {
namespace {

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so comparing `end` with the text's
    // end refuses "12px" and "12 "; a number too large for T comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

struct Int64View {
    std::optional<std::int64_t> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::int64_t> operator()(std::int64_t value) const { return value; }
    // A NaN fails the first test because it is unequal to itself, and 2.5 because trunc gives 2;
    // 3.0 gives 3.
    std::optional<std::int64_t> operator()(double value) const {
        // 2^63 itself is out of range; every double below it converts exactly.
        if (std::trunc(value) != value || value < -9223372036854775808.0 || value >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    std::optional<std::int64_t> operator()(const std::string& text) const { return ParseWhole<std::int64_t>(text); }
};

struct DoubleView {
    std::optional<double> operator()(std::monostate) const { return std::nullopt; }
    std::optional<double> operator()(std::int64_t value) const { return static_cast<double>(value); }
    std::optional<double> operator()(double value) const { return value; }
    std::optional<double> operator()(const std::string& text) const {
        std::optional<double> value = ParseWhole<double>(text);
        // from_chars reads "inf" and "nan" as doubles, so they are turned away here.
        if (value && !std::isfinite(*value)) return std::nullopt;
        return value;
    }
};

struct TextView {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int64_t value) const { return fmt::format("{}", value); }
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(const std::string& text) const { return text; }
};

}  // namespace

std::optional<std::int64_t> ConfigValue::AsInt64() const { return std::visit(Int64View{}, _value); }

std::optional<double> ConfigValue::AsDouble() const { return std::visit(DoubleView{}, _value); }

std::string ConfigValue::AsText() const { return std::visit(TextView{}, _value); }

}  // namespace hopline::platform
