/*
 * Collects quads on the CPU as plain triangles and sends them to GL in a single draw. AddQuad only
 * appends to the vector; Flush uploads, draws and clears it. Shader and texture are whatever is
 * bound at Flush, so a change of either needs a Flush first.
 */
#include "platform/render/GlSpriteBatch.h"

#include <GL/glew.h>

#include <cstddef>

namespace hopline::platform {

GlSpriteBatch::GlSpriteBatch() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call. Locations 0, 1 and 2 match the
    // inputs of SpriteVertex.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlSpriteBatch::~GlSpriteBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void GlSpriteBatch::AddQuad(const std::array<glm::vec3, 4>& c, const glm::vec4& uv, const Color& color) {
    const Vertex v0{c[0], {uv.x, uv.y}, color};
    const Vertex v1{c[1], {uv.z, uv.y}, color};
    const Vertex v2{c[2], {uv.z, uv.w}, color};
    const Vertex v3{c[3], {uv.x, uv.w}, color};
    // Two triangles share the diagonal from corner 0 to corner 2 and keep the corners' winding.
    _vertices.insert(_vertices.end(), {v0, v1, v2, v0, v2, v3});
}

void GlSpriteBatch::Flush() {
    if (_vertices.empty()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // A fresh store each time, so GL never waits for the previous draw to finish reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    // Clearing keeps the vector's capacity, so later batches of similar size need no new
    // allocation.
    _vertices.clear();
}

}  // namespace hopline::platform
