/*
 * Sums up a folder that was already read, taking a null course as the sign that a slot's file
 * failed.
 */
#include "course/CourseFolder.h"

#include <algorithm>

namespace hopline {

std::vector<std::shared_ptr<const CourseDefinition>> CourseFolder::Courses() const {
    std::vector<std::shared_ptr<const CourseDefinition>> courses;
    for (const Slot& slot : slots) courses.push_back(slot.course);
    return courses;
}

// A folder that was listed but holds no slots counts as complete.
bool CourseFolder::Complete() const {
    return error.empty() && std::all_of(slots.begin(), slots.end(), [](const Slot& s) { return s.course != nullptr; });
}

}  // namespace hopline
