#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace hopline::platform {

// One remote-config value as the service holds it: an integer, a real number or a text, read through the view the
// reader wants. A view the value cannot give is nothing, so the reader can keep what it had and say why.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::int64_t value) : _value(value) {}
    ConfigValue(int value) : _value(static_cast<std::int64_t>(value)) {}
    ConfigValue(double value) : _value(value) {}
    ConfigValue(std::string value) : _value(std::move(value)) {}
    ConfigValue(const char* value) : _value(std::string(value)) {}

    // Nothing for a key the service does not know.
    bool HasValue() const { return !std::holds_alternative<std::monostate>(_value); }
    // An integer, a whole real number within 64 bits, or a text of decimal digits.
    std::optional<std::int64_t> AsInt64() const;
    // Any number, or a text that reads as one.
    std::optional<double> AsDouble() const;
    // A text as it is; a number as its decimal text; empty for no value.
    std::string AsText() const;

    using Variant = std::variant<std::monostate, std::int64_t, double, std::string>;
    // The value as it was given, for storing it unchanged.
    const Variant& Raw() const { return _value; }

    bool operator==(const ConfigValue&) const = default;

private:
    Variant _value;
};

}  // namespace hopline::platform
