/*
 * Builds the scenery behind a course from unlit, shadowless shapes under one root object. Each
 * layer has one material, shared by its shapes and kept on the component, so recolouring that
 * material recolours the whole layer. Hills and clouds draw their sizes and places from the same
 * random stream, far row first, then near row, then clouds; changing the order or number of draws
 * changes what the later shapes get.
 */
#include "platform/render/SceneryBackdrop.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// A row of hills at one depth: half-buried flattened spheres, `spacing` apart, each a little different.
struct HillRow {
    float depth;
    float spacing;
    glm::vec2 width;   // the range a hill's width is drawn from
    glm::vec2 height;  // likewise its height
};

constexpr HillRow kFarRow{260, 45, {70, 110}, {40, 70}};
constexpr HillRow kNearRow{120, 30, {40, 65}, {22, 36}};
constexpr float kCloudDepth = 200;
constexpr int kPuffsPerCloud = 3;
// The land starts just behind the course and runs past the far hills.
constexpr glm::vec2 kLandDepths{7, 320};

// Hands out one sphere mesh, made on the first call and then shared by hills and cloud puffs.
std::shared_ptr<Mesh> Round() {
    static const std::shared_ptr<Mesh> sphere = Mesh::Sphere(0.5f, 24);
    return sphere;
}

// The size is applied as the local scale, so the mesh must be one unit across for it to be the
// true size.
void AddShape(Scene& scene, Transform* parent, const std::shared_ptr<Mesh>& mesh,
              const std::shared_ptr<Material>& material, const glm::vec3& position, const glm::vec3& size) {
    GameObject* shape = scene.CreateGameObject("Scenery", parent);
    shape->transform()->SetLocalPosition(position);
    shape->transform()->SetLocalScale(size);
    auto* renderer = shape->AddComponent<MeshRenderer>(mesh, material);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->isStatic = true;
}

void AddHills(Scene& scene, Transform* parent, const SceneryLook& look, const HillRow& row,
              const std::shared_ptr<Material>& material) {
    Random::Stream& random = Random::Looks();
    // With the default span of -150 to 400 the far row gets 13 hills and the near row 19.
    for (float x = look.fromX; x <= look.toX; x += row.spacing) {
        const float width = random.Range(row.width.x, row.width.y);
        const float height = random.Range(row.height.x, row.height.y);
        // A third of the spacing either way keeps the hills in order: 30 apart and moved by up to
        // 10 each, two centres stay at least 10 apart.
        const float shift = random.Range(-row.spacing / 3, row.spacing / 3);
        // The centre sits at land level, so half the height shows: a hill 60 high rises 30 above
        // the land.
        AddShape(scene, parent, Round(), material, {x + shift, look.landY, row.depth}, {width, height, width * 0.4f});
    }
}

void AddClouds(Scene& scene, Transform* parent, const SceneryLook& look, const std::shared_ptr<Material>& material) {
    Random::Stream& random = Random::Looks();
    // The step is drawn anew after each cloud's puffs, so the number of clouds varies with the
    // stream.
    for (float x = look.fromX; x <= look.toX; x += random.Range(40.0f, 70.0f)) {
        // Braces evaluate left to right, so the height is drawn before the depth. The depth lands
        // between 180 and 220, between the two hill rows.
        const glm::vec3 at{x, random.Range(22.0f, 40.0f), kCloudDepth + random.Range(-20.0f, 20.0f)};
        for (int i = 0; i < kPuffsPerCloud; ++i) {
            const float size = random.Range(7.0f, 12.0f);
            // The puffs stand left, middle and right: at size 10 their offsets are -7, 0 and 7,
            // and each is 16 wide, so they overlap into one cloud.
            const glm::vec3 puff{(i - 1) * size * 0.7f, random.Range(0.0f, 2.0f), 0};
            AddShape(scene, parent, Round(), material, at + puff, {size * 1.6f, size, size});
        }
    }
}

std::shared_ptr<Material> Flat(const Color& color, const char* name) {
    auto material = Material::Create(ShaderKind::Unlit, color, name);
    material->castShadows = false;
    return material;
}

}  // namespace

SceneryBackdrop* SceneryBackdrop::Build(Scene& scene, const SceneryLook& look) {
    GameObject* root = scene.CreateGameObject("Scenery Backdrop");
    auto* backdrop = root->AddComponent<SceneryBackdrop>();
    backdrop->farHills = Flat(look.farHills, "Far Hills");
    backdrop->nearHills = Flat(look.nearHills, "Near Hills");
    backdrop->land = Flat(look.land, "Land");
    backdrop->clouds = Flat(look.clouds, "Clouds");
    // The box is 40 thick and hangs below the land level: with landY at -2 its centre is at -22
    // and its top at -2.
    const glm::vec3 landSize{look.toX - look.fromX, 40, kLandDepths.y - kLandDepths.x};
    AddShape(scene, root->transform(), Mesh::Box(glm::vec3(1)), backdrop->land,
             {(look.fromX + look.toX) / 2, look.landY - landSize.y / 2, (kLandDepths.x + kLandDepths.y) / 2}, landSize);
    AddHills(scene, root->transform(), look, kFarRow, backdrop->farHills);
    AddHills(scene, root->transform(), look, kNearRow, backdrop->nearHills);
    AddClouds(scene, root->transform(), look, backdrop->clouds);
    return backdrop;
}

}  // namespace hopline::platform
