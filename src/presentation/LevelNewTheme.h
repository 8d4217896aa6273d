#pragma once
#include <memory>

#include "platform/render/Color.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

// A theme of the newer family: the course is coloured, only the tiled backdrop is a picture.
struct LevelNewTheme {
    platform::Color groundColor{1};
    platform::Color sideLineColor{1};
    platform::Color capsuleColor{1};
    std::shared_ptr<platform::Texture> bgTexture;
    platform::Color onlyOneColor{1};
    platform::Color gradientTopColor{1};
    platform::Color gradientBottomColor{1};
};

}  // namespace hopline
