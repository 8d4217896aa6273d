#pragma once
#include <memory>

#include "course/ArrowDirection.h"
#include "platform/scene/Component.h"

namespace hopline::platform {
class MeshRenderer;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

// An arrow sign on the course, pointing the way; its picture comes from the colour set its course copy drew.
class DirectionArrow : public platform::Component {
public:
    ArrowDirection direction = ArrowDirection::cc0;

    void Start() override;
    // Shows the sprite on the arrow's display, looking the display up first if it is not yet known.
    void SetArrowSprite(std::shared_ptr<platform::Sprite> sprite);
    const std::shared_ptr<platform::Sprite>& sprite() const { return _sprite; }

private:
    platform::MeshRenderer* _renderer = nullptr;
    std::shared_ptr<platform::Sprite> _sprite;
};

}  // namespace hopline
