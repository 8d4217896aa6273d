#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace hopline {

// Reads the fields of one object of a course file. The first problem met is written to the shared error as
// "<file>: <where>: field <name>: <problem>"; later reads answer their fallback and add nothing, so a whole
// course can be read straight through and checked once at the end.
class CourseFieldReader {
public:
    // The farthest any vector's component may reach: the starter courses stay within 200 units, and out here
    // a float still tells millimetres apart, so physics and the navigation grid stay sound.
    static constexpr float kMaxCoordinate = 10000.0f;
    // The longest side of a block: a platform longer than this is a whole course, not a part of one.
    static constexpr float kMaxBlockSide = 2000.0f;

    CourseFieldReader(const nlohmann::json& object, std::string file, std::string where, std::string& error);

    bool Has(const char* field) const;
    glm::vec3 Vec3(const char* field);
    glm::vec3 Vec3(const char* field, glm::vec3 fallback);
    glm::vec4 Color(const char* field, glm::vec4 fallback);
    // A direction must not be the zero vector.
    glm::vec3 Direction(const char* field);
    glm::vec3 Direction(const char* field, glm::vec3 fallback);
    // A size must be positive and at most kMaxBlockSide on every axis.
    glm::vec3 Size(const char* field);
    float Float(const char* field);
    float Float(const char* field, float fallback);
    int Int(const char* field);
    int Int(const char* field, int fallback);
    bool Bool(const char* field, bool fallback);
    std::string String(const char* field);
    std::string String(const char* field, const std::string& fallback);
    // The array under field (an empty one when it is absent and not required).
    const nlohmann::json& Array(const char* field, bool required);
    // The object under field (an empty one when it is absent and not required).
    const nlohmann::json& Object(const char* field, bool required);
    // One entry of an enumeration written by name; answers its position in names.
    int Name(const char* field, std::initializer_list<const char*> names, int fallback);

    void Fail(const std::string& field, const std::string& problem);
    // A field nobody asked for is an error: a misspelt setting would otherwise be dropped without a word.
    void RejectUnknownFields();

    bool ok() const { return _error.empty(); }
    const std::string& file() const { return _file; }

private:
    const nlohmann::json* Find(const char* field, bool required);
    glm::vec3 ReadVec3(const nlohmann::json& value, const char* field);

    const nlohmann::json& _object;
    std::string _file;
    std::string _where;
    std::string& _error;
    std::set<std::string> _asked;
};

}  // namespace hopline
