#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "course/CourseDefinition.h"

namespace hopline {

// Reads one entry of a course file's "elements" list: its type, its box and the type's own settings, named as the
// element components name them. A problem (unknown type, missing or wrong-typed setting) goes to error.
CourseElement ReadCourseElement(const nlohmann::json& object, const std::string& file, int index, std::string& error);

}  // namespace hopline
