/*
 * Remote values go from a JSON object into a sorted map of ConfigValue and back to JSON text.
 * Reading narrows each member to an integer, a real number or text, and a member that fits none of
 * them costs only itself, not the whole set. Writing visits the raw variant, so a value is handed
 * to JSON in the kind it was stored in.
 */
#include "platform/services/ConfigValues.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "platform/data/Json.h"
#include "platform/data/ShortText.h"

namespace hopline::platform {
namespace {

std::optional<ConfigValue> FromJsonValue(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return ConfigValue(value.get<std::string>());
        case nlohmann::json::value_t::boolean:
            // The int picks ConfigValue's int constructor, so true is stored as the integer 1 and
            // later written as 1, not true.
            return ConfigValue(value.get<bool>() ? 1 : 0);
        case nlohmann::json::value_t::number_integer:
            return ConfigValue(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: {
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return ConfigValue(static_cast<std::int64_t>(number));
            // Above 2^63 - 1 the number is kept as the nearest double: 18446744073709551615
            // becomes 2^64, which AsDouble gives and AsInt64 refuses.
            return ConfigValue(static_cast<double>(number));
        }
        case nlohmann::json::value_t::number_float:
            return ConfigValue(value.get<double>());
        default:
            return std::nullopt;
    }
}

struct ToJsonValue {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(std::int64_t value) const { return value; }
    nlohmann::json operator()(double value) const { return value; }
    nlohmann::json operator()(const std::string& value) const { return value; }
};

}  // namespace

Result<ConfigValues> ParseConfigValues(std::string_view text, std::vector<std::string>& warnings,
                                       std::vector<std::string>* skippedKeys) {
    Result<nlohmann::json> parsed = ParseJson(text);
    if (!parsed) return Failure{fmt::format("not JSON: {}", parsed.Error())};
    if (!parsed->is_object()) return Failure{"not a JSON object of key -> value"};
    ConfigValues values;
    for (const auto& [key, member] : parsed->items()) {
        std::optional<ConfigValue> value = FromJsonValue(member);
        if (value) {
            values.emplace(key, std::move(*value));
            continue;
        }
        warnings.push_back(
            fmt::format("remote key \"{}\" skipped: {} is not a number or a text", key, ShortText(DumpJson(member))));
        if (skippedKeys) skippedKeys->push_back(key);
    }
    return values;
}

std::string DumpConfigValues(const ConfigValues& values) {
    // An explicit object makes an empty map an object too; a default json is null, which
    // ParseConfigValues would refuse.
    nlohmann::json object = nlohmann::json::object();
    // A key without a value is left out, since a null read back would only be skipped with a
    // warning.
    for (const auto& [key, value] : values)
        if (value.HasValue()) object[key] = std::visit(ToJsonValue{}, value.Raw());
    return DumpJson(object);
}

}  // namespace hopline::platform
