#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlFrameTarget.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlShadowMap.h"
#include "platform/render/GlSpriteBatch.h"
#include "platform/render/GlTextureCache.h"

namespace hopline::platform {

class Camera;
class Light;
class Material;
class MeshRenderer;
class Scene;
class Texture;

// The OpenGL side of the Renderer: one frame of the scene into a multisampled target, then the UI on top.
class GlRenderer {
public:
    // None, with the reason in `error`, when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);

    void Draw(Scene& scene, int width, int height, bool toWindow);
    const GlFrameTarget& target() const { return _target; }

private:
    struct Item {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float depth;  // along the camera's view, for sorting see-through surfaces
    };
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 position;
        glm::vec3 right;
        glm::vec3 up;
        glm::vec3 forward;
    };

    GlRenderer() = default;
    void Collect(Scene& scene, const View& view);
    void DrawShadows(const glm::mat4& lightViewProjection);
    void SetLight(const Light* light, const View& view, const glm::mat4& lightViewProjection);
    void DrawItems(const std::vector<Item>& items);
    void DrawItem(const Item& item);
    void DrawParticles(Scene& scene, const View& view);
    void DrawWorldText(Scene& scene, const View& view, const Camera& camera, glm::vec2 screen);
    void DrawUi(Scene& scene, int width, int height);
    // Sprites are batched while they share a texture: a new texture draws the batch so far first.
    void SwitchSpriteTexture(const std::shared_ptr<Texture>& texture);
    void FlushSprites();

    GlShader _meshShader;
    GlShader _depthShader;
    GlShader _spriteShader;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    GlFrameTarget _target;
    std::unique_ptr<GlShadowMap> _shadowMap;
    std::unique_ptr<GlSpriteBatch> _sprites;
    std::vector<Item> _background, _opaque, _transparent;
    std::shared_ptr<Texture> _spriteTexture;
    bool _shadowsOn = false;
};

}  // namespace hopline::platform
