#include "platform/render/GlRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/UiOverlay.h"
#include "platform/render/WorldText.h"
#include "platform/render/WorldTextPlacement.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {
namespace {

// Texture units: the material's picture, then the shadow map.
constexpr int MainTextureUnit = 0;
constexpr int ShadowUnit = 1;
// A shape smaller than this across on screen is drawn from its coarser copy: the facets stay under a few pixels.
constexpr float LowDetailPixels = 40;

// Scene rows kept beyond those the UI leaves open: the stretch to the window's size blends in their neighbours.
constexpr int OpenRowsMargin = 2;

// Where the camera looks at the course plane (z = 0), which the shadows are centred on.
glm::vec3 FocusOf(const glm::vec3& position, const glm::vec3& forward) {
    if (forward.z > 0.2f && position.z < 0) return position + forward * (-position.z / forward.z);
    return position + forward * 12.0f;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const RenderQuality& quality, std::string& error) {
    std::unique_ptr<GlRenderer> gl(new GlRenderer(quality));
    error = gl->_litShader.Build("lit", shaders::MeshVertex, shaders::LitFragment);
    if (error.empty()) error = gl->_plainShader.Build("plain", shaders::MeshVertex, shaders::PlainFragment);
    if (error.empty()) error = gl->_depthShader.Build("depth", shaders::DepthVertex, shaders::DepthFragment);
    if (error.empty()) error = gl->_spriteShader.Build("sprite", shaders::SpriteVertex, shaders::SpriteFragment);
    if (!error.empty()) return nullptr;
    glGenBuffers(1, &gl->_instanceBuffer);
    gl->_shadowMap = std::make_unique<GlShadowMap>(quality.shadowMapSize);
    gl->_sprites = std::make_unique<GlSpriteBatch>();
    return gl;
}

GlRenderer::~GlRenderer() {
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
}

void GlRenderer::Draw(Scene& scene, int width, int height, float sceneScale, bool toWindow) {
    _meshes.DropUnused();
    _textures.DropUnused();
    Camera* camera = Camera::main();
    const Color clear = camera ? camera->backgroundColor : Color(0, 0, 0, 1);
    const bool scaled = camera && sceneScale < 1;
    auto scale = [&](int side) {
        return scaled ? std::max(static_cast<int>(std::lround(side * sceneScale)), 1) : side;
    };
    _shown = &_target;
    _inWindow = false;
    _frameSize = {width, height};
    auto* ui = scene.FindSystemAs<UiOverlay>();
    const UiDrawList* list = ui ? &ui->BuildDrawList() : nullptr;
    if (!camera) {
        BeginFrame({width, height}, clear);
    } else {
        const Transform& t = *camera->transform();
        const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        const glm::mat4 projection = camera->ProjectionMatrix(aspect);
        const View view{projection * camera->ViewMatrix(),
                        t.position(),
                        t.right(),
                        t.up(),
                        t.forward(),
                        projection[1][1] * static_cast<float>(height) / 2,
                        !camera->orthographic};
        const glm::ivec2 size(scale(width), scale(height));
        DrawScene(scene, view, size, OpenRows(list, size.y), clear);
        if (scaled) {
            // The scene is stretched to the window's size, and the labels and the UI are drawn sharp over it.
            _target.Resolve();
            // A window takes the stretch itself: a frame of the UI's own would cost one more copy of every pixel.
            if (toWindow) {
                _target.CopyToWindow(width, height);
                _inWindow = true;
            } else {
                _uiTarget.Begin(width, height);
                _target.StretchInto(_uiTarget);
                _shown = &_uiTarget;
            }
        }
        // Names and ranks stay readable in front of whatever stands between them and the camera.
        glDisable(GL_DEPTH_TEST);
        DrawWorldText(scene, view, *camera, {width, height});
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawUi(list, width, height);
    glDisable(GL_BLEND);
    if (_inWindow) return;
    _shown->Resolve();
    if (toWindow) _shown->CopyToWindow(width, height);
}

RgbaImage GlRenderer::ReadFrame() const {
    if (_inWindow) return {_frameSize.x, _frameSize.y, GlFrameTarget::ReadWindowPixels(_frameSize.x, _frameSize.y)};
    return {_shown->width(), _shown->height(), _shown->ReadPixels()};
}

void GlRenderer::BeginFrame(glm::ivec2 size, const Color& clear) {
    _target.Begin(size.x, size.y);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

glm::ivec2 GlRenderer::OpenRows(const UiDrawList* list, int height) {
    if (!list) return {0, height};
    const Rect band = list->OpenBand();
    if (band.height() <= 0) return {0, 0};
    const float rowsPerUnit = static_cast<float>(height) / std::max(list->canvasSize.y, 1.0f);
    return {std::max(static_cast<int>(std::floor(band.min.y * rowsPerUnit)) - OpenRowsMargin, 0),
            std::min(static_cast<int>(std::ceil(band.max.y * rowsPerUnit)) + OpenRowsMargin, height)};
}

void GlRenderer::DrawScene(Scene& scene, const View& view, glm::ivec2 size, glm::ivec2 rows, const Color& clear) {
    if (rows.y <= rows.x) {
        BeginFrame(size, clear);
        return;
    }
    Collect(scene.FindObjectsOfType<MeshRenderer>(), view, true);
    const Light* light = Light::main();
    glm::mat4 lightViewProjection(1);
    if (light && light->shadows) {
        lightViewProjection = _shadowMap->LightViewProjection(
            light->transform()->forward(), FocusOf(view.position, view.forward), light->shadowDistance);
        DrawShadows(lightViewProjection);
    }
    BeginFrame(size, clear);
    const bool cut = rows != glm::ivec2(0, size.y);
    if (cut) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, rows.x, size.x, rows.y - rows.x);
    }
    UseMeshShaders(view.viewProjection);
    SetLight(light, view, lightViewProjection);
    DrawPasses();
    DrawParticles(scene, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    // The stretch to the window's size is cut by the scissor too.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawPasses() {
    // The camera's view is mirrored into GL's (z flipped), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawBatches(_opaqueBatches);
    // The background goes on the far plane after the opaque meshes: only the pixels they left are shaded, where
    // drawing it first filled the whole frame to be mostly painted over.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    SetOnFarPlane(true);
    DrawBatches(_backgroundBatches);
    SetOnFarPlane(false);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(_transparentBatches);
}

void GlRenderer::DrawPicture(const Camera& camera, const GameObject& subject, Texture& picture) {
    const Transform& t = *camera.transform();
    const float aspect = static_cast<float>(picture.width()) / static_cast<float>(std::max(picture.height(), 1));
    const View view{camera.ProjectionMatrix(aspect) * camera.ViewMatrix(), t.position(), t.right(), t.up(),
                    t.forward()};
    Collect(subject.GetComponentsInChildren<MeshRenderer>(), view, false);
    _pictureTarget.Begin(picture.width(), picture.height());
    const Color& clear = camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UseMeshShaders(view.viewProjection);
    SetLight(Light::main(), view, glm::mat4(1));
    // The shadow map covers the main view, not the picture's stage.
    _shadowsOn = false;
    DrawPasses();
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _pictureTarget.Resolve();
    picture.pixels() = _pictureTarget.ReadPixels();
    picture.MarkChanged();
}

void GlRenderer::Collect(const std::vector<MeshRenderer*>& renderers, const View& view, bool mergeStill) {
    _background.clear();
    _opaque.clear();
    _transparent.clear();
    _statics.clear();
    for (const MeshRenderer* r : renderers) {
        if (!r->enabled() || !r->mesh || !r->material) continue;
        if (mergeStill && r->isStatic && !r->background) {
            _statics.push_back(r);
            continue;
        }
        const glm::mat4 model = r->transform()->localToWorldMatrix();
        Add(Detailed(r->mesh, model, view), *r->material, r->castShadows, r->receiveShadows, r->background, model,
            model[3], view);
    }
    if (mergeStill) {
        _staticBatch.Update(_statics);
        for (const StaticBatch::Part& part : _staticBatch.parts())
            Add(part.mesh, *part.material, part.castShadows, part.receiveShadows, false, glm::mat4(1), part.centre,
                view);
    }
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    _instances.clear();
    MakeBatches(_background, _backgroundBatches, false);
    MakeBatches(_opaque, _opaqueBatches, true);
    MakeBatches(_transparent, _transparentBatches, false);
    // Near first: what is hidden behind is rejected before it is shaded. Batches as deep as each other go in the
    // order they were collected, not that of their keys' addresses, so surfaces in one plane draw alike every run.
    std::sort(_opaqueBatches.begin(), _opaqueBatches.end(), [](const Batch& a, const Batch& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    UploadInstances();
}

const std::shared_ptr<Mesh>& GlRenderer::Detailed(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                                  const View& view) {
    if (!mesh->lowDetail()) return mesh;
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    const float depth = view.perspective ? glm::dot(glm::vec3(model[3]) - view.position, view.forward) : 1.0f;
    if (depth <= 0) return mesh;
    const float pixels = 2 * mesh->radius() * scale * view.pixelsPerUnit / depth;
    return pixels < LowDetailPixels ? mesh->lowDetail() : mesh;
}

void GlRenderer::Add(const std::shared_ptr<Mesh>& mesh, const Material& material, bool castShadows, bool receiveShadows,
                     bool background, const glm::mat4& model, const glm::vec3& at, const View& view) {
    const bool casts = castShadows && material.castShadows && material.shader == ShaderKind::Lit;
    const int order = static_cast<int>(_background.size() + _opaque.size() + _transparent.size());
    const Item item{&mesh, &material, casts, receiveShadows, model, glm::dot(at - view.position, view.forward), order};
    if (background)
        _background.push_back(item);
    else if (material.color.a < 0.999f)
        _transparent.push_back(item);
    else
        _opaque.push_back(item);
}

void GlRenderer::MakeBatches(std::vector<Item>& items, std::vector<Batch>& batches, bool merge) {
    auto key = [](const Item& i) { return std::tuple(i.material, i.mesh->get(), i.castShadows, i.receiveShadows); };
    // Stable, so each batch's copies keep the order they were collected in whatever addresses the keys hold.
    if (merge)
        std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    batches.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (merge && i > 0 && key(items[i - 1]) == key(item)) {
            ++batches.back().count;
            batches.back().depth = std::min(batches.back().depth, item.depth);
        } else {
            batches.push_back({item.mesh, item.material, item.castShadows, item.receiveShadows, item.depth, item.order,
                               static_cast<int>(_instances.size()), 1});
        }
        _instances.push_back({item.model, glm::transpose(glm::inverse(glm::mat3(item.model)))});
    }
}

void GlRenderer::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Points the bound mesh's instance attributes (the model matrix's four columns, then the normal matrix's three)
// at the batch's matrices.
void GlRenderer::BindInstances(int first) const {
    constexpr int ModelAttribute = 3;
    constexpr int NormalAttribute = 7;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    auto attribute = [](int index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(index, 1);
    };
    for (int c = 0; c < 4; ++c)
        attribute(ModelAttribute + c, 4, base + offsetof(Instance, model) + c * sizeof(glm::vec4));
    for (int c = 0; c < 3; ++c)
        attribute(NormalAttribute + c, 3, base + offsetof(Instance, normal) + c * sizeof(glm::vec3));
}

void GlRenderer::DrawShadows(const glm::mat4& lightViewProjection) {
    _shadowMap->Begin();
    _depthShader.Use();
    _depthShader.Set("uLightViewProjection", lightViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    for (const Batch& batch : _opaqueBatches) {
        if (!batch.castShadows) continue;
        const GlMeshCache::Entry& mesh = _meshes.Get(*batch.mesh);
        glBindVertexArray(mesh.vao);
        BindInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::SetLight(const Light* light, const View& view, const glm::mat4& lightViewProjection) {
    const Color sun = light ? light->color * light->intensity : Color(0);
    const Color ambient = light ? light->ambient : Color(0.8f, 0.8f, 0.8f, 1);
    GlShader& lit = _litShader;
    lit.Use();
    _meshShaderInUse = &lit;
    lit.Set("uLightDirection", light ? glm::normalize(light->transform()->forward()) : glm::vec3(0, -1, 0));
    lit.Set("uLightColor", glm::vec3(sun));
    lit.Set("uAmbient", glm::vec3(ambient));
    lit.Set("uCameraPosition", view.position);
    _shadowsOn = light && light->shadows;
    lit.Set("uShadowStrength", light ? light->shadowStrength : 0.0f);
    lit.Set("uLightViewProjection", lightViewProjection);
    lit.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(_shadowMap->size())));
    lit.Set("uShadowTaps", _quality.shadowTaps);
    lit.Set("uShadowMap", ShadowUnit);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap->texture());
    glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
}

template <class Set>
void GlRenderer::SetOnMeshShaders(const Set& set) {
    for (GlShader* shader : {&_plainShader, &_litShader}) {
        shader->Use();
        set(*shader);
        _meshShaderInUse = shader;
    }
}

void GlRenderer::UseMeshShaders(const glm::mat4& viewProjection) {
    SetOnMeshShaders([&](GlShader& shader) {
        shader.Set("uViewProjection", viewProjection);
        shader.Set("uMainTex", MainTextureUnit);
    });
}

void GlRenderer::SetOnFarPlane(bool onFarPlane) {
    SetOnMeshShaders([onFarPlane](GlShader& shader) { shader.Set("uOnFarPlane", onFarPlane ? 1 : 0); });
}

GlShader& GlRenderer::MeshShader(const Material& material) {
    GlShader& shader = material.shader == ShaderKind::Lit ? _litShader : _plainShader;
    if (&shader != _meshShaderInUse) {
        shader.Use();
        _meshShaderInUse = &shader;
    }
    return shader;
}

void GlRenderer::DrawBatches(const std::vector<Batch>& batches) {
    for (const Batch& batch : batches) DrawBatch(batch);
    glBindVertexArray(0);
}

void GlRenderer::DrawBatch(const Batch& batch) {
    const Material& m = *batch.material;
    const GlMeshCache::Entry& mesh = _meshes.Get(*batch.mesh);
    GlShader& shader = MeshShader(m);
    shader.Set("uColor", m.color);
    if (m.shader == ShaderKind::Lit)
        shader.Set("uShadows", _shadowsOn && batch.receiveShadows ? 1 : 0);
    else
        shader.Set("uMode", static_cast<int>(m.shader));
    if (m.shader == ShaderKind::Gradient) {
        shader.Set("uOverTop", m.GetColor("_OverTopColor"));
        shader.Set("uTop", m.GetColor("_GradientTopColor"));
        shader.Set("uBottom", m.GetColor("_GradientBottomColor"));
        shader.Set("uBelowBottom", m.GetColor("_BelowBottomColor"));
        shader.Set("uBand", glm::vec2(m.GetFloat("_GradientBottom", 0.25f), m.GetFloat("_GradientTop", 0.75f)));
    }
    _textures.Get(m.mainTexture);
    glBindVertexArray(mesh.vao);
    BindInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
}

void GlRenderer::DrawParticles(Scene& scene, const View& view) {
    _spriteShader.Use();
    _spriteShader.Set("uViewProjection", view.viewProjection);
    _spriteShader.Set("uRound", 1);
    glDisable(GL_CULL_FACE);
    for (const ParticleSystem* system : scene.FindObjectsOfType<ParticleSystem>()) {
        for (const ParticleSystem::Particle& p : system->particles()) {
            const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            const glm::vec3 r = view.right * (p.size / 2);
            const glm::vec3 u = view.up * (p.size / 2);
            _sprites->AddQuad({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                              {0, 0, 1, 1}, glm::mix(system->startColor, system->endColor, t));
        }
    }
    _sprites->Flush();
    _spriteShader.Set("uRound", 0);
}

void GlRenderer::SwitchSpriteTexture(const std::shared_ptr<Texture>& texture) {
    if (texture != _spriteTexture) FlushSprites();
    _spriteTexture = texture;
}

void GlRenderer::FlushSprites() {
    if (_sprites->empty()) return;
    _textures.Get(_spriteTexture);
    _sprites->Flush();
}

void GlRenderer::DrawWorldText(Scene& scene, const View& view, const Camera& camera, glm::vec2 screen) {
    _spriteShader.Use();
    _spriteShader.Set("uViewProjection", view.viewProjection);
    _spriteShader.Set("uTexture", MainTextureUnit);
    std::vector<GlyphQuad>& quads = _glyphQuads;
    for (const PlacedWorldText& placed : WorldTextPlacement::Place(scene, camera, screen)) {
        const FontMaterial look = placed.label->Look();
        quads.clear();
        // The glyphs are drawn at about the size they take on screen, so they stay sharp near and far.
        BuildGlyphQuads(placed.block, placed.settings, &look, placed.pixelsPerUnit, placed.label->color, quads);
        const glm::vec3 at = placed.label->transform()->position() + view.up * (placed.lift / placed.pixelsPerUnit) +
                             view.right * (placed.shift / placed.pixelsPerUnit);
        const glm::vec2 origin(-placed.block.width / 2, placed.block.height / 2);
        for (const GlyphQuad& q : quads) {
            auto corner = [&](float x, float y) { return at + view.right * (origin.x + x) + view.up * (origin.y + y); };
            SwitchSpriteTexture(q.texture);
            _sprites->AddQuad({corner(q.rect.min.x, q.rect.min.y), corner(q.rect.max.x, q.rect.min.y),
                               corner(q.rect.max.x, q.rect.max.y), corner(q.rect.min.x, q.rect.max.y)},
                              q.uv, q.color);
        }
    }
    FlushSprites();
}

void GlRenderer::DrawUi(const UiDrawList* ui, int width, int height) {
    if (!ui || ui->quads().empty()) return;
    const UiDrawList& list = *ui;
    const float scale = list.pixelsPerUnit;
    _spriteShader.Use();
    _spriteShader.Set("uViewProjection", glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    _spriteShader.Set("uTexture", MainTextureUnit);
    std::optional<Rect> clip;
    auto applyClip = [&](const std::optional<Rect>& next) {
        if (next == clip) return;
        FlushSprites();
        clip = next;
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const glm::ivec2 low = glm::floor(clip->min * scale);
        const glm::ivec2 high = glm::ceil(clip->max * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    };
    for (const UiQuad& q : list.quads()) {
        applyClip(q.clip);
        SwitchSpriteTexture(q.texture ? q.texture : Texture::White());
        auto corner = [&](int i) { return glm::vec3(q.corners[i] * scale, 0); };
        _sprites->AddQuad({corner(0), corner(1), corner(2), corner(3)}, q.uv, q.color);
    }
    FlushSprites();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hopline::platform
