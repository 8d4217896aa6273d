/*
 * Maps each texture object to a GL texture and uploads its pixels when the versions differ. Get
 * also leaves the texture bound on the active unit, which Upload relies on. Entries hold weak
 * references, so the cache keeps no texture alive, and DropUnused frees the GL names of those that
 * are gone.
 */
#include "platform/render/GlTextureCache.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "platform/render/Texture.h"

namespace hopline::platform {
namespace {

void Upload(const Texture& texture) {
    const int w = texture.width();
    const int h = texture.height();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> flipped(texture.pixels().size());
    // In a picture 4 rows high, output row 0 comes from source row 3.
    for (int y = 0; y < h; ++y) std::copy_n(texture.pixels().data() + (h - 1 - y) * row, row, flipped.data() + y * row);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The smooth minifying filter reads mip levels, and without them the texture would be
    // incomplete.
    if (texture.smooth) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : _entries) glDeleteTextures(1, &entry.name);
}

unsigned GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return Get(Texture::White());
    Entry& entry = _entries[texture.get()];
    // A new texture can be allocated at a dead one's address. The weak reference exposes that, and
    // the stale GL copy is replaced.
    if (entry.name && entry.texture.lock() != texture) {
        glDeleteTextures(1, &entry.name);
        entry = Entry{};
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // A fresh entry has version 0, so a texture's own version must differ from 0 to get its first
    // upload.
    if (entry.version != texture->version()) {
        Upload(*texture);
        entry.version = texture->version();
        entry.texture = texture;
    }
    return entry.name;
}

void GlTextureCache::DropUnused() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hopline::platform
