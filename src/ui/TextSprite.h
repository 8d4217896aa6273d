#pragma once
#include <memory>
#include <string>

#include "platform/render/Color.h"

namespace hopline::platform {
class FontAsset;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

// A short text drawn once into a picture with a dark outline, for the big countdown numbers.
class TextSprite {
public:
    static std::shared_ptr<platform::Sprite> Make(const std::string& text, const platform::FontAsset& font,
                                                  int pixelSize, const platform::Color& fill);
};

}  // namespace hopline
