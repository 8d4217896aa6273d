#pragma once
#include <gtest/gtest.h>

#include <string>

#include "course/CourseBuilder.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"
#include "course/Level.h"
#include "support/RacerFixture.h"

namespace hopline::test {

// Builds the given "elements" entries, read as a course file reads them, into the fixture's scene beside its
// ground: the gadgets are tested as the courses make them.
inline Level* BuildGadgets(RacerFixture& f, const std::string& elements, const std::string& more = "") {
    const std::string text = R"({"name": "Gadgets", "start": {"position": [0, 1, 0], "direction": [1, 0, 0]},
        "finish": {"position": [210, 4, 0], "size": [1, 8, 4], "finishDirection": [1, 0, 0]},
        "elements": [)" + elements +
                             "]" + more + "}";
    auto course = CourseLoader::Parse(text, "gadgets.json");
    EXPECT_TRUE(course) << (course ? "" : course.Error());
    if (!course) return nullptr;
    return CourseBuilder::Instantiate(**course, *f.scene);
}

}  // namespace hopline::test
