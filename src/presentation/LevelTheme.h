#pragma once
#include <memory>

#include "platform/render/Color.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

// A theme of the older family: the course's ground and sides and the tiled backdrop are pictures.
struct LevelTheme {
    std::shared_ptr<platform::Texture> sideTexture;
    std::shared_ptr<platform::Texture> groundTexture;
    std::shared_ptr<platform::Texture> bgTexture;
    platform::Color onlyOneColor{1};
    platform::Color gradientTopColor{1};
    platform::Color gradientBottomColor{1};
};

}  // namespace hopline
