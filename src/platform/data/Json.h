#pragma once
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

// Records map to JSON by field name through nlohmann's from_json/to_json, usually declared with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT so a missing field keeps the record's default.
// None of these lets an exception out: a bad text or a wrong-typed field comes back as a Failure.
namespace hopline::platform {

// The deepest nesting of arrays and objects a text may have. Every record the game reads is under ten levels
// deep; 64 leaves room for any honest file while keeping the recursive copies, dumps and comparisons of a parsed
// value to a few kilobytes of stack, so a hostile text cannot overflow it.
inline constexpr int kMaxJsonDepth = 64;

// A text nested deeper than kMaxJsonDepth is refused before it is parsed.
Result<nlohmann::json> ParseJson(std::string_view text);

// nlohmann's message without its "[json.exception.type_error.302] " tag.
std::string JsonErrorText(const std::exception& error);

// A number field read as an int. A number past int's range throws (as nlohmann's own type errors do), so the
// record fails to read instead of taking a wrapped value or, for a real number, undefined behaviour.
int JsonInt(const nlohmann::json& value);
std::vector<int> JsonInts(const nlohmann::json& array);
// A number field read as a float; one past a float's range throws rather than becoming infinite (which would
// be written back as null and make the record unreadable next time).
float JsonFloat(const nlohmann::json& value);

// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const nlohmann::json& value);

template <class T>
Result<T> FromJsonValue(const nlohmann::json& value) {
    try {
        return value.get<T>();
    } catch (const std::exception& error) {
        return Failure{JsonErrorText(error)};
    }
}

template <class T>
Result<T> FromJson(std::string_view text) {
    Result<nlohmann::json> parsed = ParseJson(text);
    if (!parsed) return Failure{parsed.Error()};
    return FromJsonValue<T>(*parsed);
}

template <class T>
std::string ToJson(const T& record) {
    return DumpJson(nlohmann::json(record));
}

}  // namespace hopline::platform
