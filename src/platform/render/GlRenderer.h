#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Display.h"
#include "platform/render/GlFrameTarget.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlShadowMap.h"
#include "platform/render/GlSpriteBatch.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/TextLayout.h"

namespace hopline::platform {

class Camera;
class GameObject;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Scene;
class Texture;
class UiDrawList;

// The OpenGL side of the Renderer: one frame of the scene into the frame target, then the UI on top.
class GlRenderer {
public:
    // None, with the reason in `error`, when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(const RenderQuality& quality, std::string& error);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // The 3D scene is drawn at `sceneScale` (at most 1) of the window's size, the labels and the UI at its full size.
    void Draw(Scene& scene, int width, int height, float sceneScale, bool toWindow);
    // The last frame drawn, alpha forced opaque.
    RgbaImage ReadFrame() const;
    // What `camera` sees of the renderers under `subject`, drawn into `picture` at its size: lit by the sun
    // without shadows, with no labels or UI. The frame's own targets are left as they were.
    void DrawPicture(const Camera& camera, const GameObject& subject, Texture& picture);

private:
    // One mesh to draw: a renderer's, or a merge of still ones.
    struct Item {
        const std::shared_ptr<Mesh>* mesh;
        const Material* material;
        bool castShadows;  // the renderer's and the material's say, and lit
        bool receiveShadows;
        glm::mat4 model;
        float depth;  // along the camera's view, for sorting
        int order;    // of collection, which the scene's order of objects gives
    };
    // Copies of one mesh in one material, drawn in one call; their matrices are `count` instances from `first`.
    struct Batch {
        const std::shared_ptr<Mesh>* mesh;
        const Material* material;
        bool castShadows;
        bool receiveShadows;
        float depth;
        int order;  // its first item's, so that batches as deep as each other keep one order on every run
        int first;
        int count;
    };
    struct Instance {
        glm::mat4 model;
        glm::mat3 normal;
    };
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 position;
        glm::vec3 right;
        glm::vec3 up;
        glm::vec3 forward;
        float pixelsPerUnit;  // across the screen, for a unit at unit depth in perspective, anywhere if not
        bool perspective;
    };

    explicit GlRenderer(const RenderQuality& quality)
        : _quality(quality), _target(quality.samples), _uiTarget(0, false), _pictureTarget(quality.samples) {}
    void BeginFrame(glm::ivec2 size, const Color& clear);
    // The scene into a frame of `size`, only its `rows` (from, to) where the UI leaves any open.
    // The rows (from, to) of a scene frame `height` high that the UI leaves open, with a margin.
    static glm::ivec2 OpenRows(const UiDrawList* list, int height);
    void DrawScene(Scene& scene, const View& view, glm::ivec2 size, glm::ivec2 rows, const Color& clear);
    // The items and batches of `renderers`; with `mergeStill` the still ones are drawn from their merge, which a
    // picture of a few objects must not rebuild.
    void Collect(const std::vector<MeshRenderer*>& renderers, const View& view, bool mergeStill);
    // The mesh itself, or its coarser copy when it covers only a few pixels.
    static const std::shared_ptr<Mesh>& Detailed(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                                 const View& view);
    void Add(const std::shared_ptr<Mesh>& mesh, const Material& material, bool castShadows, bool receiveShadows,
             bool background, const glm::mat4& model, const glm::vec3& at, const View& view);
    // Items of the same mesh and material become one batch when `merge`; otherwise each keeps its place.
    void MakeBatches(std::vector<Item>& items, std::vector<Batch>& batches, bool merge);
    void UploadInstances();
    void BindInstances(int first) const;
    // The collected batches: the opaque ones, the background planes behind them, then the see-through ones.
    // Leaves depth writes off and blending on, as the particles drawn next need.
    void DrawPasses();
    void DrawShadows(const glm::mat4& lightViewProjection);
    void SetLight(const Light* light, const View& view, const glm::mat4& lightViewProjection);
    // Sets values on both mesh programs, leaving the last of them in use.
    template <class Set>
    void SetOnMeshShaders(const Set& set);
    // Both mesh programs take the view and the texture unit; the one a material needs is put in use by MeshShader.
    void UseMeshShaders(const glm::mat4& viewProjection);
    void SetOnFarPlane(bool onFarPlane);
    GlShader& MeshShader(const Material& material);
    void DrawBatches(const std::vector<Batch>& batches);
    void DrawBatch(const Batch& batch);
    void DrawParticles(Scene& scene, const View& view);
    void DrawWorldText(Scene& scene, const View& view, const Camera& camera, glm::vec2 screen);
    void DrawUi(const UiDrawList* list, int width, int height);
    // Sprites are batched while they share a texture: a new texture draws the batch so far first.
    void SwitchSpriteTexture(const std::shared_ptr<Texture>& texture);
    void FlushSprites();

    RenderQuality _quality;
    GlShader _litShader;
    GlShader _plainShader;  // unlit surfaces and the background gradient
    GlShader* _meshShaderInUse = nullptr;
    GlShader _depthShader;
    GlShader _spriteShader;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    GlFrameTarget _target;  // the scene, and the whole frame when it is drawn at full size
    // The scene stretched to full size with the labels and the UI over it, when it is drawn smaller off-screen
    // (in a window they are drawn straight into it): they draw without depth, so it has none.
    GlFrameTarget _uiTarget;
    GlFrameTarget _pictureTarget;      // pictures the game makes of its own objects
    GlFrameTarget* _shown = &_target;  // where the last frame was drawn, unless straight into the window
    bool _inWindow = false;
    glm::ivec2 _frameSize{0};
    std::unique_ptr<GlShadowMap> _shadowMap;
    std::unique_ptr<GlSpriteBatch> _sprites;
    StaticBatch _staticBatch;
    std::vector<const MeshRenderer*> _statics;
    std::vector<Item> _background, _opaque, _transparent;
    std::vector<Batch> _backgroundBatches, _opaqueBatches, _transparentBatches;
    std::vector<Instance> _instances;
    unsigned _instanceBuffer = 0;
    std::vector<GlyphQuad> _glyphQuads;
    std::shared_ptr<Texture> _spriteTexture;
    bool _shadowsOn = false;
};

}  // namespace hopline::platform
