#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

// A generated picture written down as data: a shirt, a tiled backdrop. The kinds are "solid" (one colour),
// "stripes", "dots", "halves" and "checks" (two colours; `count` bands, dots or squares across).
struct PatternTexture {
    std::string pattern = "solid";
    std::vector<platform::Color> colors{platform::Color(1)};
    int count = 4;

    bool IsPlain() const { return pattern == "solid"; }
    // The colour a viewer reads the picture by: the first one.
    platform::Color MainColor() const { return colors.front(); }
    std::shared_ptr<platform::Texture> Create(std::string name) const;
    // The picture repeated `across` times side by side and `down` times top to bottom, for a backdrop plane
    // far wider than it is tall.
    std::shared_ptr<platform::Texture> CreateTiled(std::string name, int across, int down) const;
};

// Colours are "#RRGGBB" texts. An unknown kind, a bad colour or the wrong number of colours throws, so the record
// holding it fails to read with a text saying why.
void from_json(const nlohmann::json& json, PatternTexture& pattern);
platform::Color ReadColor(const nlohmann::json& json);

}  // namespace hopline
