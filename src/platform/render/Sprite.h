#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace hopline::platform {

class Texture;

// A picture for the UI: a texture (whole, or a pixel rectangle of it) and its size in pixels.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};  // x, y (from the bottom-left), width, height in texture pixels; zero size: the whole texture
    std::string name;

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    glm::vec2 size() const;
    // Texture coordinates (u0, v0, u1, v1) of the rectangle.
    glm::vec4 uv() const;
};

}  // namespace hopline::platform
