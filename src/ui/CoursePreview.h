#pragma once
#include <memory>

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

struct CourseDefinition;

// A picture of a course for the new-map pop-up: its ground and walls seen from the side, fitted into the picture
// under a sky, the start and the finish marked.
class CoursePreview {
public:
    static constexpr int Width = 512;
    static constexpr int Height = 288;
    static std::shared_ptr<platform::Sprite> Draw(const CourseDefinition& course);
};

}  // namespace hopline
