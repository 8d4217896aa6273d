#pragma once
#include <string>

namespace hopline {

// One fault of a course file: the element it is about ("geometry 3", "aiTrigger 7", "finish") and what is wrong.
struct CourseProblem {
    std::string element;
    std::string message;
};

}  // namespace hopline
