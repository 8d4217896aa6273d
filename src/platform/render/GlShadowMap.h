#pragma once
#include <glm/glm.hpp>

namespace hopline::platform {

// The sun's depth picture of the area around the camera's focus, for soft shadows.
class GlShadowMap {
public:
    explicit GlShadowMap(int size);
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // The sun's view of a box `extent` wide around `focus`, snapped to whole texels so that shadow edges
    // hold still while the camera moves.
    glm::mat4 LightViewProjection(const glm::vec3& lightDirection, const glm::vec3& focus, float extent) const;
    // Binds the map for drawing depth into it.
    void Begin() const;
    unsigned texture() const { return _texture; }
    int size() const { return _size; }

private:
    int _size = 0;
    unsigned _fbo = 0;
    unsigned _texture = 0;
};

}  // namespace hopline::platform
