/*
 * Turns the fields of one JSON object into checked C++ values, and the first problem into one
 * readable message. A read notes its field in _asked, looks it up and checks type and range; a
 * failed check calls Fail and answers a fallback or a neutral value. Readers given the same error
 * string share its state, so once one of them fails, ok() is false for all. RejectUnknownFields
 * compares the object's keys with the noted names and therefore belongs after the last read.
 */
#include "course/CourseFieldReader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <utility>

namespace hopline {
namespace {

// Array answers a reference, so the empty value it falls back on must outlive the call; the static
// lives until the program ends.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Course fields are floats, so a number past a float's range (1e300) would turn into an infinite position.
bool IsFiniteNumber(const nlohmann::json& value) {
    // Compared as a double, before any narrowing: 3e38 passes and 4e38 is refused, since a float
    // ends near 3.4e38. The type test comes first because get<double>() throws on a text or a
    // list.
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

// Keeps references to the object and the error, so both must outlive the reader. A value that is
// not an object fails here once, and later lookups simply find nothing.
CourseFieldReader::CourseFieldReader(const nlohmann::json& object, std::string file, std::string where,
                                     std::string& error)
    : _object(object), _file(std::move(file)), _where(std::move(where)), _error(error) {
    if (!_object.is_object()) Fail("", "expected an object");
}

void CourseFieldReader::Fail(const std::string& field, const std::string& problem) {
    // The shared string doubles as the failed flag: the first message stays, and later ones, often
    // mere results of it, are dropped. A full message looks like "a.json: geometry 2: field size:
    // missing".
    if (!_error.empty()) return;
    _error = _file + ": " + _where;
    if (!field.empty()) _error += ": field " + field;
    _error += ": " + problem;
}

bool CourseFieldReader::Has(const char* field) const { return _object.is_object() && _object.contains(field); }

const nlohmann::json* CourseFieldReader::Find(const char* field, bool required) {
    // Noted before the value is checked, so a known field with a bad value is never reported as an
    // unknown one.
    _asked.insert(field);
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(field);
    if (it == _object.end()) {
        if (required) Fail(field, "missing");
        return nullptr;
    }
    return &*it;
}

glm::vec3 CourseFieldReader::ReadVec3(const nlohmann::json& value, const char* field) {
    // Indexing a const JSON array past its end is undefined, so type and size are tested first and
    // the || chain stops there.
    if (!value.is_array() || value.size() != 3 || !IsFiniteNumber(value[0]) || !IsFiniteNumber(value[1]) ||
        !IsFiniteNumber(value[2])) {
        Fail(field, "expected three numbers [x, y, z]");
        return glm::vec3(0);
    }
    const glm::vec3 vector(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    // The limit itself is allowed: -10000 passes, 10001 is refused.
    if (glm::any(glm::greaterThan(glm::abs(vector), glm::vec3(kMaxCoordinate)))) {
        Fail(field, fmt::format("every number must lie within +-{}", kMaxCoordinate));
        return glm::vec3(0);
    }
    return vector;
}

glm::vec3 CourseFieldReader::Vec3(const char* field) {
    const nlohmann::json* value = Find(field, true);
    return value ? ReadVec3(*value, field) : glm::vec3(0);
}

// The fallback stands only for an absent field. One that is present but malformed, a JSON null
// included, fails and answers zero.
glm::vec3 CourseFieldReader::Vec3(const char* field, glm::vec3 fallback) {
    const nlohmann::json* value = Find(field, false);
    return value ? ReadVec3(*value, field) : fallback;
}

glm::vec4 CourseFieldReader::Color(const char* field, glm::vec4 fallback) {
    const nlohmann::json* value = Find(field, false);
    if (!value) return fallback;
    bool good = value->is_array() && (value->size() == 3 || value->size() == 4);
    // The loop runs only while good holds, so a value that is not a list is never indexed and the
    // first bad entry ends the check.
    for (std::size_t i = 0; good && i < value->size(); ++i) good = IsFiniteNumber((*value)[i]);
    if (!good) {
        Fail(field, "expected a colour [r, g, b] or [r, g, b, a]");
        return fallback;
    }
    // Three numbers mean full alpha: [1, 0, 0] becomes (1, 0, 0, 1).
    float alpha = value->size() == 4 ? (*value)[3].get<float>() : 1.0f;
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), alpha};
}

glm::vec3 CourseFieldReader::Direction(const char* field) {
    glm::vec3 direction = Vec3(field);
    // Vec3 also answers zero after a failure, so ok() keeps that zero from being taken for one
    // written in the file. The vector is not normalised: [0, 0, 5] keeps its length of 5.
    if (ok() && direction == glm::vec3(0)) Fail(field, "a direction cannot be zero");
    return direction;
}

glm::vec3 CourseFieldReader::Direction(const char* field, glm::vec3 fallback) {
    glm::vec3 direction = Vec3(field, fallback);
    if (ok() && direction == glm::vec3(0)) Fail(field, "a direction cannot be zero");
    return direction;
}

glm::vec3 CourseFieldReader::Size(const char* field) {
    glm::vec3 size = Vec3(field);
    // Vec3 has already applied kMaxCoordinate, so a side of 12000 is reported as outside the
    // coordinate range, one of 2500 as too long, and 2000 passes.
    if (ok() && (size.x <= 0 || size.y <= 0 || size.z <= 0)) Fail(field, "every side must be above 0");
    if (ok() && glm::any(glm::greaterThan(size, glm::vec3(kMaxBlockSide))))
        Fail(field, fmt::format("no side may be longer than {}", kMaxBlockSide));
    return size;
}

float CourseFieldReader::Float(const char* field) {
    const nlohmann::json* value = Find(field, true);
    if (!value) return 0;
    if (!IsFiniteNumber(*value)) {
        Fail(field, "expected a number");
        return 0;
    }
    return value->get<float>();
}

// A present field goes through the required overload, so a wrong type is an error and not a reason
// for the fallback. For an absent one the comma expression notes the name, then answers the
// fallback.
float CourseFieldReader::Float(const char* field, float fallback) {
    return Has(field) ? Float(field) : (_asked.insert(field), fallback);
}

// The JSON type decides, not the value: 3 passes, but 3.0 is stored as a float and refused.
// Numbers outside int's range get the same message.
int CourseFieldReader::Int(const char* field) {
    const nlohmann::json* value = Find(field, true);
    if (!value) return 0;
    // An unsigned number past 63 bits would read as a negative 64-bit one, so it is refused first.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() &&
         value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ||
        value->get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        Fail(field, "expected a whole number");
        return 0;
    }
    return value->get<int>();
}

int CourseFieldReader::Int(const char* field, int fallback) {
    return Has(field) ? Int(field) : (_asked.insert(field), fallback);
}

bool CourseFieldReader::Bool(const char* field, bool fallback) {
    const nlohmann::json* value = Find(field, false);
    if (!value) return fallback;
    if (!value->is_boolean()) {
        Fail(field, "expected true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::string CourseFieldReader::String(const char* field) {
    const nlohmann::json* value = Find(field, true);
    if (!value) return {};
    if (!value->is_string()) {
        Fail(field, "expected a text");
        return {};
    }
    return value->get<std::string>();
}

std::string CourseFieldReader::String(const char* field, const std::string& fallback) {
    return Has(field) ? String(field) : (_asked.insert(field), fallback);
}

// The answer refers into the object itself or to the shared empty list, so callers can loop
// without a null test, even after a failure. It must not be kept longer than the JSON document.
const nlohmann::json& CourseFieldReader::Array(const char* field, bool required) {
    const nlohmann::json* value = Find(field, required);
    if (!value) return EmptyArray();
    if (!value->is_array()) {
        Fail(field, "expected a list");
        return EmptyArray();
    }
    return *value;
}

const nlohmann::json& CourseFieldReader::Object(const char* field, bool required) {
    const nlohmann::json* value = Find(field, required);
    if (!value) return EmptyObject();
    if (!value->is_object()) {
        Fail(field, "expected an object");
        return EmptyObject();
    }
    return *value;
}

int CourseFieldReader::Name(const char* field, std::initializer_list<const char*> names, int fallback) {
    if (!Has(field)) {
        _asked.insert(field);
        return fallback;
    }
    // A value that is not a text has already failed in String and arrives here empty; the Fail at
    // the end then leaves that first message in place.
    std::string text = String(field);
    int index = 0;
    for (const char* name : names) {
        // With {"box", "cylinder", "sphere"}, the text "cylinder" gives 1. The comparison is
        // exact, so "Box" is refused.
        if (text == name) return index;
        ++index;
    }
    std::string allowed;
    for (const char* name : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    Fail(field, "\"" + text + "\" is not one of " + allowed);
    return fallback;
}

void CourseFieldReader::RejectUnknownFields() {
    if (!_object.is_object()) return;
    // Keys come in sorted order and Fail keeps the first message, so of two unknown fields "abc"
    // and "xyz" only "abc" is reported.
    for (auto it = _object.begin(); it != _object.end(); ++it)
        if (!_asked.contains(it.key())) Fail(it.key(), "unknown field");
}

}  // namespace hopline
