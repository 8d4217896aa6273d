#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace hopline::platform {

class Texture;

// The GL copies of textures, uploaded when first used and again after a change, dropped with the texture.
// Rows go up bottom first, so that v = 0 samples the picture's bottom row.
class GlTextureCache {
public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL name of the texture; the plain white one for none.
    unsigned Get(const std::shared_ptr<const Texture>& texture);
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
        std::uint32_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> _entries;
};

}  // namespace hopline::platform
