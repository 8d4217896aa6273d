/*
 * Turns a JSON record into a PatternTexture and a PatternTexture into pixels. from_json checks the
 * kind, the number of colours and the count, and Create relies on those checks: it does not test
 * the kind again and needs at least one colour.
 */
#include "presentation/PatternTexture.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/data/Json.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

constexpr int kChecksSize = 64;

std::shared_ptr<platform::Texture> Checks(const platform::Color& a, const platform::Color& b, int across,
                                          std::string name) {
    auto texture = std::make_shared<platform::Texture>(kChecksSize, kChecksSize, std::move(name));
    // Whole pixels per square: 4 across gives 16, while 5 gives 64 / 5 = 12 and leaves a strip of
    // 4 pixels at the edge. The limits avoid a division by zero and keep a square at least one
    // pixel wide.
    const int cell = std::max(kChecksSize / std::max(across, 1), 1);
    for (int y = 0; y < kChecksSize; ++y)
        for (int x = 0; x < kChecksSize; ++x) texture->SetPixel(x, y, (x / cell + y / cell) % 2 == 0 ? a : b);
    return texture;
}

std::size_t ColorsOf(const std::string& pattern) {
    if (pattern == "solid") return 1;
    if (pattern == "stripes" || pattern == "dots" || pattern == "halves" || pattern == "checks") return 2;
    throw std::invalid_argument("unknown pattern \"" + pattern + "\"");
}

}  // namespace

std::shared_ptr<platform::Texture> PatternTexture::Create(std::string name) const {
    // With one colour, front and back are the same element; an empty list would make both calls
    // undefined.
    const platform::Color& a = colors.front();
    const platform::Color& b = colors.back();
    if (pattern == "stripes") return platform::Texture::Stripes(a, b, count, std::move(name));
    if (pattern == "dots") return platform::Texture::Dots(a, b, count, std::move(name));
    if (pattern == "halves") return platform::Texture::Halves(a, b, std::move(name));
    if (pattern == "checks") return Checks(a, b, count, std::move(name));
    return platform::Texture::Solid(a, std::move(name));
}

std::shared_ptr<platform::Texture> PatternTexture::CreateTiled(std::string name, int across, int down) const {
    // The name is copied here because it is moved into the larger texture further down.
    const std::shared_ptr<platform::Texture> tile = Create(name);
    const int w = tile->width();
    const int h = tile->height();
    auto tiled = std::make_shared<platform::Texture>(w * std::max(across, 1), h * std::max(down, 1), std::move(name));
    // Copied a tile row at a time: the bytes are the picture, so nothing is lost or rounded on the way.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    const std::uint8_t* from = tile->pixels().data();
    std::uint8_t* to = tiled->pixels().data();
    // `to` runs through the target without a break while y % h picks the tile's row. With a tile
    // 64 high, row 70 is filled with copies of tile row 6, one for each step of w.
    for (int y = 0; y < tiled->height(); ++y)
        for (int x = 0; x < tiled->width(); x += w, to += row) std::copy_n(from + (y % h) * row, row, to);
    return tiled;
}

platform::Color ReadColor(const nlohmann::json& json) {
    const std::string text = json.get<std::string>();
    std::optional<platform::Color> color = platform::ParseHtmlColor(text);
    if (!color) throw std::invalid_argument("\"" + text + "\" is not a colour");
    return *color;
}

void from_json(const nlohmann::json& json, PatternTexture& pattern) {
    pattern.pattern = json.value("pattern", std::string("solid"));
    // Checked before the colours are read, so an unknown kind is reported as such and not as a
    // wrong number of colours.
    const std::size_t wanted = ColorsOf(pattern.pattern);
    const nlohmann::json& colors = json.at("colors");
    if (!colors.is_array() || colors.size() != wanted)
        throw std::invalid_argument("pattern \"" + pattern.pattern + "\" takes " + std::to_string(wanted) +
                                    " colour(s)");
    pattern.colors.clear();
    for (const nlohmann::json& color : colors) pattern.colors.push_back(ReadColor(color));
    pattern.count = json.contains("count") ? platform::JsonInt(json.at("count")) : 4;
    // Applies to "solid" as well, although Create ignores the count there. The fields are written
    // as they are read, so after a throw the target may be partly filled.
    if (pattern.count < 1 || pattern.count > 32) throw std::invalid_argument("count must be 1 to 32");
}

}  // namespace hopline
