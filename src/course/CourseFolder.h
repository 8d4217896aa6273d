#pragma once
#include <memory>
#include <string>
#include <vector>

#include "course/CourseDefinition.h"

namespace hopline {

// The course files of a folder in name order, one slot each: a file that did not read keeps its slot with the
// reason, so the courses after it keep their map index.
struct CourseFolder {
    struct Slot {
        std::string file;
        std::shared_ptr<const CourseDefinition> course;
        std::string error;
    };

    std::vector<Slot> slots;
    // Set when the folder itself cannot be listed.
    std::string error;

    // The courses by map index, empty where a file was skipped.
    std::vector<std::shared_ptr<const CourseDefinition>> Courses() const;
    // Whether every file read.
    bool Complete() const;
};

}  // namespace hopline
