/*
 * Looks a texture up by comparing pointers, so an equal picture held in a different Texture object
 * does not match.
 */
#include "presentation/MaterialColorPair.h"

#include <algorithm>

namespace hopline {

platform::Color MaterialColorPair::GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const {
    auto it =
        std::find_if(colors.begin(), colors.end(), [&](const MatColorPair& pair) { return pair.texture == texture; });
    return it == colors.end() ? platform::Color(1, 0, 0, 1) : it->color;
}

}  // namespace hopline
