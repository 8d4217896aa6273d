#include "presentation/ArrowPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <map>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

constexpr int kSize = 64;
constexpr int kDirections = 8;
constexpr float kRim = 0.06f;

// How far inside an arrow pointing along +x the point is (positive inside), in units of half the picture.
float Inside(glm::vec2 p) {
    const float shaft = std::min({0.14f - std::abs(p.y), p.x + 0.65f, 0.1f - p.x});
    const float head = std::min(p.x - 0.05f + 0.2f, (0.7f - p.x) * 0.8f - std::abs(p.y));
    return std::max(shaft, std::min(head, 0.7f - p.x));
}

}  // namespace

std::shared_ptr<platform::Sprite> ArrowPicture::Create(ArrowDirection direction, const platform::Color& color) {
    const float angle = glm::radians(45.0f * static_cast<float>(direction));
    const platform::Color rim(color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, 1);
    auto texture = std::make_shared<platform::Texture>(kSize, kSize, "Arrow");
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel rows run from the top, so up in the picture is +y here.
            const glm::vec2 p((x + 0.5f) / kSize * 2 - 1, 1 - (y + 0.5f) / kSize * 2);
            const glm::vec2 along(std::cos(angle) * p.x + std::sin(angle) * p.y,
                                  -std::sin(angle) * p.x + std::cos(angle) * p.y);
            const float inside = Inside(along);
            const platform::Color fill = inside > kRim ? color : rim;
            texture->SetPixel(x, y, inside > 0 ? fill : platform::Color(0));
        }
    }
    return platform::Sprite::FromTexture(std::move(texture), "Arrow");
}

std::vector<std::shared_ptr<platform::Sprite>> ArrowPicture::Set(const platform::Color& color) {
    // Every race asks for the same few colours, and nothing draws on an arrow once made.
    static std::map<std::array<float, 4>, std::vector<std::shared_ptr<platform::Sprite>>> made;
    auto& set = made[{color.r, color.g, color.b, color.a}];
    if (set.empty())
        for (int i = 0; i < kDirections; ++i) set.push_back(Create(static_cast<ArrowDirection>(i), color));
    return set;
}

}  // namespace hopline
