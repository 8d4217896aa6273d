/*
 * Makes sprites from textures and works out their size and texture coordinates, using the whole
 * texture when the rectangle has no area.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace hopline::platform {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    // A given name wins. The texture's name must be read before the next line moves the pointer
    // away.
    sprite->name = name.empty() && texture ? texture->name() : std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
}

glm::vec2 Sprite::size() const {
    if (rect.z > 0 && rect.w > 0) return {rect.z, rect.w};
    return texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(0);
}

glm::vec4 Sprite::uv() const {
    if (!texture || rect.z <= 0 || rect.w <= 0) return {0, 0, 1, 1};
    // The rectangle is measured from the texture's bottom-left, as texture coordinates are.
    const glm::vec2 size(texture->width(), texture->height());
    // A 32 by 16 rectangle at (64, 0) in a 128 by 64 texture gives (0.5, 0, 0.75, 0.25).
    return {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x, (rect.y + rect.w) / size.y};
}

}  // namespace hopline::platform
