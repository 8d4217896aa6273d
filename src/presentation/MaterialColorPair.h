#pragma once
#include <memory>
#include <vector>

#include "platform/render/Color.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

struct MatColorPair {
    std::shared_ptr<platform::Texture> texture;
    platform::Color color{1};
};

// Which colour goes with a character texture: a racer's marker takes the colour of the shirt it wears.
class MaterialColorPair {
public:
    std::vector<MatColorPair> colors;

    // The colour of the first pair holding this very texture; pure red for a texture no pair knows.
    platform::Color GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const;
};

}  // namespace hopline
