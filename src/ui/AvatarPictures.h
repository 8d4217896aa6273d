#pragma once
#include <memory>

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

// A racer's avatar for the tournament screens until the store's portraits come: a round badge in a colour of
// the racer's skin, the same skin always the same colour.
class AvatarPictures {
public:
    static std::shared_ptr<platform::Sprite> Get(int skinID);
};

}  // namespace hopline
