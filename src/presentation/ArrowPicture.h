#pragma once
#include <memory>
#include <vector>

#include "course/ArrowDirection.h"
#include "platform/render/Color.h"

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

// The picture of a direction arrow: a shaft and a head in one colour with a dark rim, pointing the arrow's way.
class ArrowPicture {
public:
    static std::shared_ptr<platform::Sprite> Create(ArrowDirection direction, const platform::Color& color);
    // One arrow per direction, indexed by the direction's value; made once per colour and shared.
    static std::vector<std::shared_ptr<platform::Sprite>> Set(const platform::Color& color);
};

}  // namespace hopline
