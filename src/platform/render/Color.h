#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hopline::platform {

// Colours are RGBA floats 0..1.
using Color = glm::vec4;

// From 8-bit channels, as colours are often written down.
constexpr Color Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); none for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);
// Six upper-case hexadecimal digits RRGGBB, alpha left out.
std::string ToHtmlRgb(const Color& color);

}  // namespace hopline::platform
