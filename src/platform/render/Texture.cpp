/*
 * Paints small RGBA8 images in memory and reads their pixels back. Each pattern factory gives
 * Paint a function from pixel position to colour, and Paint creates the texture and fills it
 * through SetPixel. Colours are floats from 0 to 1 at the interface and four bytes per pixel in
 * storage. Writing a pixel leaves the version alone, so code that repaints a texture already drawn
 * has to call MarkChanged afterwards.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace hopline::platform {
namespace {

constexpr int PatternSize = 64;

// Clamps first so the cast cannot overflow, then rounds to nearest: 0.5 gives 127.5 + 0.5, stored
// as 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

template <class ColorAt>
std::shared_ptr<Texture> Paint(int width, int height, std::string name, ColorAt colorAt) {
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, colorAt(x, y));
    return texture;
}

}  // namespace

// The buffer is sized from the clamped _width and _height, so both must stay declared before
// _pixels. Filling with 255 makes a new texture opaque white.
Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _name(std::move(name)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4, 255) {}

std::shared_ptr<Texture> Texture::Solid(const Color& color, std::string name) {
    return Paint(4, 4, std::move(name), [&](int, int) { return color; });
}

std::shared_ptr<Texture> Texture::Stripes(const Color& a, const Color& b, int stripes, std::string name) {
    // Two stripes make 4 bands of 16 rows: row 15 gives 15 * 4 / 64 = 0 and takes a, row 16 gives
    // 1 and takes b.
    const int bands = std::max(stripes, 1) * 2;
    return Paint(PatternSize, PatternSize, std::move(name),
                 [&](int, int y) { return (y * bands / PatternSize) % 2 == 0 ? a : b; });
}

std::shared_ptr<Texture> Texture::Dots(const Color& base, const Color& dot, int perRow, std::string name) {
    // Four dots per row give 16-pixel cells, each with a dot of radius 0.3 * 16 = 4.8 at its
    // centre.
    const float cell = static_cast<float>(PatternSize) / std::max(perRow, 1);
    return Paint(PatternSize, PatternSize, std::move(name), [&](int x, int y) {
        const float cx = std::fmod(x + 0.5f, cell) - cell / 2;
        const float cy = std::fmod(y + 0.5f, cell) - cell / 2;
        // A soft edge one pixel wide keeps the dots round once filtered.
        const float edge = std::clamp(cell * 0.3f - std::sqrt(cx * cx + cy * cy) + 0.5f, 0.0f, 1.0f);
        return glm::mix(base, dot, edge);
    });
}

std::shared_ptr<Texture> Texture::Halves(const Color& a, const Color& b, std::string name) {
    return Paint(PatternSize, PatternSize, std::move(name), [&](int x, int) { return x < PatternSize / 2 ? a : b; });
}

std::shared_ptr<Texture> Texture::RoundedRect(int width, int height, int radius, const Color& color, std::string name) {
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    return Paint(width, height, std::move(name), [&](int x, int y) {
        // Distance outside the rectangle shrunk by the radius, measured from pixel centres.
        const float dx = std::max({r - (x + 0.5f), (x + 0.5f) - (width - r), 0.0f});
        const float dy = std::max({r - (y + 0.5f), (y + 0.5f) - (height - r), 0.0f});
        // With a radius of 8, pixel (0, 0) has dx = dy = 7.5 and lies 10.6 away, so its coverage
        // clamps to 0.
        const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
        return Color(color.r, color.g, color.b, color.a * coverage);
    });
}

// Hands out one shared object, because the UI draw list recognises plain white by pointer;
// painting on it would change it for every holder.
std::shared_ptr<Texture> Texture::White() {
    static const std::shared_ptr<Texture> white = Solid(Color(1), "White");
    return white;
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

// Coordinates outside the picture read the nearest edge pixel, whereas SetPixel ignores them.
Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color32(p[0], p[1], p[2], p[3]);
}

Color Texture::AverageColor() const {
    glm::dvec4 sum(0);
    for (std::size_t i = 0; i < _pixels.size(); i += 4)
        sum += glm::dvec4(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]);
    const double count = static_cast<double>(_pixels.size() / 4) * 255.0;
    return Color(sum / count);
}

}  // namespace hopline::platform
