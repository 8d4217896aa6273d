/*
 * Keeps a square depth texture with its own framebuffer, for drawing the scene as the light sees
 * it. LightViewProjection supplies the matrix for that pass and for looking the result up later.
 * Begin leaves the map's framebuffer and viewport set, so the caller binds its own target again
 * before drawing colour.
 */
#include "platform/render/GlShadowMap.h"

#include <GL/glew.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace hopline::platform {

GlShadowMap::GlShadowMap(int size) : _size(size) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _size, _size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the outcome of a depth test, 1 where the reference is not behind the
    // stored depth, as sampler2DShadow expects.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_texture);
}

glm::mat4 GlShadowMap::LightViewProjection(const glm::vec3& lightDirection, const glm::vec3& focus,
                                           float extent) const {
    const glm::vec3 dir = glm::normalize(lightDirection);
    // A nearly vertical light would be parallel to the usual up vector and leave lookAt without a
    // sideways axis.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(glm::vec3(0), dir, up);
    const float half = extent / 2;
    const float texel = extent / static_cast<float>(_size);
    glm::vec3 centre = glm::vec3(view * glm::vec4(focus, 1));
    // With extent 64 and size 1024 a texel is 0.0625, so 10.1 snaps down to 10.0625. The view's
    // eye stays at the origin, which keeps this grid fixed while the focus moves.
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    const float distance = -centre.z;
    const glm::mat4 projection = glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                                            distance - extent, distance + extent);
    return projection * view;
}

void GlShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace hopline::platform
