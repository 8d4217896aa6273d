#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hopline::platform {

// Detour trusts a tile: wrong counts or indices make it read past its arrays. A tile read from outside is checked
// here first, so a broken one is refused instead of followed.
class NavMeshTileCheck {
public:
    // Why the bytes are not a whole, self-consistent Detour tile; nothing when they are.
    static std::optional<std::string> Fault(const std::vector<unsigned char>& tile);
};

}  // namespace hopline::platform
