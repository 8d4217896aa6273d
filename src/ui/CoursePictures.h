#pragma once
#include <memory>
#include <vector>

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

// The pictures of the race manager's courses, one per map index, each drawn from its course the first time it is
// asked for, so a new course file brings its own picture. An index outside the courses has no picture.
class CoursePictures {
public:
    std::shared_ptr<platform::Sprite> Get(int mapIndex);

private:
    std::vector<std::shared_ptr<platform::Sprite>> _drawn;
};

}  // namespace hopline
