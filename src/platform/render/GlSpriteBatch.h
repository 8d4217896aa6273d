#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Color.h"

namespace hopline::platform {

// Streams textured, tinted quads to GL: particles, world labels and the UI go through it.
class GlSpriteBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        Color color;
    };

    GlSpriteBatch();
    GlSpriteBatch(const GlSpriteBatch&) = delete;
    GlSpriteBatch& operator=(const GlSpriteBatch&) = delete;
    ~GlSpriteBatch();

    // Corners counter-clockwise from the bottom-left; uv is (u0, v0, u1, v1).
    void AddQuad(const std::array<glm::vec3, 4>& corners, const glm::vec4& uv, const Color& color);
    bool empty() const { return _vertices.empty(); }
    // Draws what was added with the texture bound now, and empties the batch.
    void Flush();

private:
    std::vector<Vertex> _vertices;
    unsigned _vao = 0;
    unsigned _vbo = 0;
};

}  // namespace hopline::platform
