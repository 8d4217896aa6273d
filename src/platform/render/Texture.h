#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace hopline::platform {

// An RGBA8 picture in memory, rows from the top: pixel (0, 0) is the top-left and texture coordinate v = 0 is
// the bottom row. The renderer uploads it when first drawn and again after MarkChanged().
// Textures are shared: materials and sprites hold them by shared pointer, and identity is what compares.
class Texture {
public:
    Texture(int width, int height, std::string name = {});

    static std::shared_ptr<Texture> Solid(const Color& color, std::string name = {});
    // Horizontal bands of two colours, `stripes` bands of `a` and as many of `b`.
    static std::shared_ptr<Texture> Stripes(const Color& a, const Color& b, int stripes, std::string name = {});
    // Dots of `dot` on `base`.
    static std::shared_ptr<Texture> Dots(const Color& base, const Color& dot, int perRow, std::string name = {});
    // Two halves split vertically: left `a`, right `b`.
    static std::shared_ptr<Texture> Halves(const Color& a, const Color& b, std::string name = {});
    // A rounded rectangle of `color` with soft edges, for UI panels and buttons.
    static std::shared_ptr<Texture> RoundedRect(int width, int height, int radius, const Color& color,
                                                std::string name = {});
    static std::shared_ptr<Texture> White();

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    std::vector<std::uint8_t>& pixels() { return _pixels; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    // The average colour of every pixel (a t-shirt's marker colour, for instance).
    Color AverageColor() const;

    // Bumped on every change so the renderer knows to upload again.
    std::uint32_t version() const { return _version; }
    void MarkChanged() { ++_version; }
    bool smooth = true;

private:
    int _width;
    int _height;
    std::string _name;
    std::vector<std::uint8_t> _pixels;
    std::uint32_t _version = 1;
};

}  // namespace hopline::platform
