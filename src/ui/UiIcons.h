#pragma once
#include <memory>
#include <string_view>

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

// The screens' icons, drawn in code from circles, bars and triangles with soft edges: gold, play, store,
// trophy, settings, close and back, the record clock, the pairing ring,
// the crown, lock, tick, round-won check, the season bar's marker, and the hints' pad buttons (south, east,
// Start), key cap and pointer. Each is drawn once and shared; an unknown
// name gives none.
class UiIcons {
public:
    static constexpr int Size = 128;
    static std::shared_ptr<platform::Sprite> Get(std::string_view name);
};

}  // namespace hopline
