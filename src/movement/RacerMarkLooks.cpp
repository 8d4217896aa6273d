/*
 * Builds the crown, the skull and the particle effects of a racer in code. Each Dress method takes
 * an object the caller already made and adds to it: Shape hangs coloured child parts under a mark,
 * and Particles puts a particle system on an effect object itself. The meshes come from one shared
 * set, while each part gets its own material.
 */
#include "movement/RacerMarkLooks.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {

namespace {

using platform::Color;
using platform::GameObject;

const Color Gold{1.0f, 0.78f, 0.12f, 1};
const Color Bone{0.96f, 0.95f, 0.9f, 1};
const Color Socket{0.12f, 0.1f, 0.1f, 1};
const Color Dust{0.85f, 0.78f, 0.65f, 0.8f};

// Every racer wears the same marks, so their shapes are built once and shared.
struct MarkShapes {
    std::shared_ptr<platform::Mesh> band = platform::Mesh::Cylinder(0.2f, 0.14f);
    std::shared_ptr<platform::Mesh> point = platform::Mesh::Box({0.07f, 0.14f, 0.07f});
    std::shared_ptr<platform::Mesh> head = platform::Mesh::Sphere(0.2f);
    std::shared_ptr<platform::Mesh> jaw = platform::Mesh::Box({0.2f, 0.1f, 0.2f});
    std::shared_ptr<platform::Mesh> eye = platform::Mesh::Sphere(0.05f);
};

// The set is built on the first call rather than at program start, and lives until the program
// ends.
const MarkShapes& Shapes() {
    static const MarkShapes shapes;
    return shapes;
}

// The position is relative to the parent, so the whole mark moves, turns and hides with the object
// it hangs under.
void Shape(GameObject& parent, const char* name, std::shared_ptr<platform::Mesh> mesh, const Color& color,
           const glm::vec3& localPosition) {
    GameObject* part = parent.scene()->CreateGameObject(name, parent.transform());
    part->transform()->SetLocalPosition(localPosition);
    auto material = platform::Material::Create(platform::ShaderKind::Lit, color, name);
    auto* renderer = part->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
    renderer->castShadows = false;
}

platform::ParticleSystem* Particles(GameObject& object, const Color& color) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    particles->startColor = color;
    // The end colour is the start colour with zero alpha, so particles fade out without changing
    // hue.
    particles->endColor = {color.r, color.g, color.b, 0};
    // Gravity and spread are starting values that a caller may overwrite afterwards, as
    // DressDeathBurst does.
    particles->gravity = 0.5f;
    particles->spread = 0.6f;
    return particles;
}

}  // namespace

void RacerMarkLooks::DressCrown(GameObject& crown) {
    Shape(crown, "Band", Shapes().band, Gold, {0, 0, 0});
    // Three points around the band, the middle one facing the camera.
    for (float x : {-0.14f, 0.0f, 0.14f}) {
        Shape(crown, "Point", Shapes().point, Gold, {x, 0.12f, -0.14f});
    }
}

void RacerMarkLooks::DressSkull(GameObject& skull) {
    Shape(skull, "Head", Shapes().head, Bone, {0, 0, 0});
    Shape(skull, "Jaw", Shapes().jaw, Bone, {0, -0.17f, 0});
    for (float x : {-0.075f, 0.075f}) {
        // The eyes are pushed towards negative z, the same side as the crown's points, so they
        // face the camera too.
        Shape(skull, "Eye", Shapes().eye, Socket, {x, 0.02f, -0.17f});
    }
}

void RacerMarkLooks::DressStepDust(GameObject& stepFx) {
    auto* dust = Particles(stepFx, Dust);
    dust->playOnAwake = true;
    // Rate times lifetime gives about 6 here (14 × 0.45) against 24 for the slide trail (40 ×
    // 0.6), which is what makes the trail look thicker.
    dust->rate = 14;
    dust->speed = 0.8f;
    dust->lifetime = 0.45f;
    dust->startSize = 0.18f;
}

void RacerMarkLooks::DressSlideTrail(GameObject& slideFx) {
    auto* trail = Particles(slideFx, Dust);
    trail->playOnAwake = true;
    trail->rate = 40;
    trail->speed = 1.4f;
    trail->lifetime = 0.6f;
    trail->startSize = 0.26f;
}

void RacerMarkLooks::DressDeathBurst(GameObject& dieFx) {
    auto* burst = Particles(dieFx, {1, 1, 1, 1});
    // The burst plays once: rate 120 over a duration of 0.3 comes to about 36 particles. Its
    // gravity has the opposite sign to the dust's.
    burst->loop = false;
    burst->duration = 0.3f;
    burst->rate = 120;
    burst->speed = 4;
    burst->spread = 1;
    burst->gravity = -4;
}

}  // namespace hopline
