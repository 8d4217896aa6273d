/*
 * Builds a still stage with four figures in different poses, for looking at the models, their
 * shirts and name labels. BuildFiguresScene sets up the camera, sky and sun, then the boxes and
 * props, and then pairs each Racer entry with a standard design. The figures share one animator
 * controller and each plays its own state from it. Nothing here moves the racers: positions are
 * fixed numbers that have to agree with the box sizes in BuildCourse.
 */
#include "app/FiguresScene.h"

#include <array>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/GradientBackground.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"

namespace hopline {
namespace {

using platform::Animator;
using platform::AnimatorController;
using platform::AnimatorLayer;
using platform::AnimatorState;
using platform::Camera;
using platform::Color;
using platform::Color32;
using platform::FontLook;
using platform::FontMaterial;
using platform::GameObject;
using platform::GradientBackground;
using platform::Light;
using platform::Material;
using platform::Mesh;
using platform::MeshRenderer;
using platform::ParticleSystem;
using platform::Scene;
using platform::ShaderKind;
using platform::Texture;
using platform::WorldText;

// One looping state per pose the scene shows.
std::shared_ptr<const AnimatorController> PoseController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Figures";
    AnimatorLayer layer;
    layer.name = "Base Layer";
    // Has to name one of the states below; AddFigure then switches each figure to its own.
    layer.defaultState = "Idle";
    auto state = [](const char* name, const char* clip, float length) {
        AnimatorState s;
        s.name = name;
        s.motion.clip = clip;
        s.length = length;
        return s;
    };
    // These names are the ones Racer::state refers to, so renaming one means changing the racer
    // table too.
    layer.states = {state("Idle", "idle", 2.4f), state("Run", "run", 0.66f), state("Jump", "rise", 1),
                    state("Dance", "dance0", 1.6f)};
    // The layer is moved into the controller, so finish all changes to it above this line.
    controller->layers.push_back(std::move(layer));
    return controller;
}

// The box is placed by its centre, so its top lies at centre.y + size.y / 2, and the slab adds
// another 0.12 above that.
void AddBox(Scene& scene, const char* name, glm::vec3 centre, glm::vec3 size, const std::shared_ptr<Material>& side,
            const std::shared_ptr<Material>& top) {
    GameObject* block = scene.CreateGameObject(name);
    block->transform()->SetPosition(centre);
    block->AddComponent<MeshRenderer>(Mesh::Box(size), side);
    // A lighter slab on top, as the course's walkable surfaces have.
    GameObject* cap = scene.CreateGameObject(std::string(name) + ".Top", block->transform());
    // Half the slab's 0.12 thickness is added, so its underside rests exactly on the box.
    // HighPlatform: 2.35 + 0.3 = 2.65 for the box, 2.77 for the slab's top, which is the height
    // the dancer is placed at.
    cap->transform()->SetLocalPosition({0, size.y / 2 + 0.06f, 0});
    // Wider than the box by 0.04 on each side, which gives a small overhanging lip.
    cap->AddComponent<MeshRenderer>(Mesh::Box({size.x + 0.08f, 0.12f, size.z + 0.08f}), top);
}

void BuildCourse(Scene& scene) {
    auto ground = Material::Create(ShaderKind::Lit, Color32(62, 118, 196), "Ground");
    auto groundTop = Material::Create(ShaderKind::Lit, Color32(120, 214, 110), "GroundTop");
    auto ledge = Material::Create(ShaderKind::Lit, Color32(240, 140, 60), "Platform");
    auto ledgeTop = Material::Create(ShaderKind::Lit, Color32(255, 226, 120), "PlatformTop");
    // Centred at -2.5 with a height of 5, so the box's top lies at y = 0, the base height for
    // everything else here.
    AddBox(scene, "Ground", {0, -2.5f, 0}, {16, 5, 3.2f}, ground, groundTop);
    AddBox(scene, "HighPlatform", {2.7f, 2.35f, 0}, {3.4f, 0.6f, 2.4f}, ledge, ledgeTop);
    AddBox(scene, "LowPlatform", {-3.1f, 1.6f, 0}, {2.4f, 0.6f, 2.4f}, ledge, ledgeTop);

    auto post = Material::Create(ShaderKind::Lit, Color32(250, 250, 250), "Post");
    post->mainTexture = Texture::Stripes(Color32(250, 250, 250), Color32(230, 60, 70), 4, "PostStripes");
    // Both posts fall under HighPlatform, which spans x from 1.0 to 4.4.
    for (float x : {1.2f, 4.2f}) {
        GameObject* pole = scene.CreateGameObject("Pole");
        pole->transform()->SetPosition({x, 1.0f, 0.9f});
        pole->AddComponent<MeshRenderer>(Mesh::Cylinder(0.09f, 2.0f), post);
    }
    auto coin = Material::Create(ShaderKind::Lit, Color32(255, 200, 40), "Coin");
    for (int i = 0; i < 4; ++i) {
        GameObject* c = scene.CreateGameObject("Coin");
        // The coins run from x -0.75 to 0.75 in steps of 0.5 along part of a sine wave: heights of
        // about 4.25, 4.43, 4.41 and 4.19 make a shallow arc.
        c->transform()->SetPosition({-0.75f + i * 0.5f, 4.0f + 0.45f * std::sin(0.6f + i * 0.7f), 0});
        // A quarter turn about x tips the upright cylinder over, so its round face points along z,
        // towards the camera.
        c->transform()->SetEulerAngles({90, 0, 0});
        c->AddComponent<MeshRenderer>(Mesh::Cylinder(0.17f, 0.06f, 20), coin);
    }
    auto bush = Material::Create(ShaderKind::Lit, Color32(70, 160, 80), "Bush");
    for (float x : {-4.6f, -1.9f, 4.7f}) {
        GameObject* b = scene.CreateGameObject("Bush");
        // At z 1.2 the bushes stand behind the figures, since the camera looks from negative z and
        // the figures are at z 0.
        b->transform()->SetPosition({x, 0.25f, 1.2f});
        b->transform()->SetLocalScale({1.3f, 0.8f, 1});
        b->AddComponent<MeshRenderer>(Mesh::Sphere(0.45f, 18), bush);
    }
}

// One figure's place in the line-up. The state must be a name from PoseController; the phase goes
// to Animator::Play with it.
struct Racer {
    const char* state;
    float phase;
    glm::vec3 position;
    // Degrees about the vertical axis: 180 turns +z round to -z, the camera's side, and 90 turns
    // it to +x, along the course.
    float yaw;
    std::shared_ptr<Texture> tshirt;
};

void AddFigure(Scene& scene, const FigureDesign& design, const Racer& racer,
               const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* root = scene.CreateGameObject(design.name + ".Racer");
    root->transform()->SetPosition(racer.position);
    root->transform()->SetEulerAngles({0, racer.yaw, 0});
    // A material for each figure, because each carries its own shirt texture; the white base
    // colour leaves that texture untinted.
    auto body = Material::Create(ShaderKind::Lit, Color(1), design.name + ".Body");
    body->mainTexture = racer.tshirt;
    GameObject* model = FigureBuilder::Build(scene, root->transform(), design, body, controller);
    // Play has to follow Build, which returns the model that carries the Animator.
    model->GetComponent<Animator>()->Play(racer.state, 0, racer.phase);

    GameObject* label = scene.CreateGameObject(design.name + ".Name");
    // The label is a separate root object, so the figure's yaw does not turn the text. Its height
    // follows the design: 2.15 above the feet at height 1, 2.58 at height 1.2.
    label->transform()->SetPosition(racer.position + glm::vec3(0, 2.15f * design.height, 0));
    auto* text = label->AddComponent<WorldText>();
    text->SetText(design.name);
    text->height = 0.34f;
    text->fontMaterial = FontMaterial::Create(FontLook::BlackOutline);
}

void AddConfetti(Scene& scene, glm::vec3 at) {
    GameObject* object = scene.CreateGameObject("Confetti");
    object->transform()->SetPosition(at);
    auto* confetti = object->AddComponent<ParticleSystem>();
    confetti->startColor = Color32(255, 235, 120);
    // Alpha ends at 0, so the pieces fade away instead of vanishing abruptly.
    confetti->endColor = Color32(255, 90, 160, 0);
    confetti->startSize = 0.2f;
    confetti->endSize = 0.08f;
    confetti->speed = 4.5f;
    confetti->spread = 0.45f;
    confetti->gravity = -6;
    confetti->lifetime = 1.3f;
    confetti->rate = 40;
    confetti->Play();
    // A burst on top of the steady stream, so the first frames already show confetti.
    confetti->Emit(30);
}

}  // namespace

void BuildFiguresScene(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.5f, 3.7f, -12.8f});
    // The position must be set first, since LookAt works out the direction from where the camera
    // stands.
    cameraObject->transform()->LookAt({0.5f, 2.55f, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->farClipPlane = 200;
    GameObject* sky = GradientBackground::Attach(
        *camera, GradientBackground::CreateMaterial(Color32(64, 128, 230), Color32(64, 128, 230),
                                                    Color32(190, 228, 252), Color32(190, 228, 252)));
    auto* skyMaterial = sky->GetComponent<MeshRenderer>()->material.get();
    skyMaterial->SetFloat("_GradientBottom", 0.3f);
    skyMaterial->SetFloat("_GradientTop", 0.95f);

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({42, -40, 0});
    auto* light = sun->AddComponent<Light>();
    light->shadows = true;
    light->shadowDistance = 24;

    BuildCourse(scene);
    const auto controller = PoseController();
    // Paired with the racers by index, so the standard list must hold at least as many designs as
    // there are racers.
    const auto& designs = FigureDesign::Standard();
    const std::array<Racer, 4> racers = {{
        {"Idle", 0.2f, {-1.35f, 0, 0}, 180, Texture::Stripes(Color32(240, 70, 70), Color(1), 3, "RedStripes")},
        {"Jump", 0.0f, {-1.35f, 3.0f, 0}, 90, Texture::Dots(Color32(255, 205, 60), Color32(230, 90, 40), 4, "SunDots")},
        {"Run", 0.3f, {0.2f, 0, 0}, 90, Texture::Halves(Color32(60, 200, 140), Color32(40, 120, 220), "SeaHalves")},
        {"Dance", 0.35f, {2.3f, 2.77f, 0}, 180, Texture::Solid(Color32(170, 90, 220), "Violet")},
    }};
    for (std::size_t i = 0; i < racers.size(); ++i) AddFigure(scene, designs[i], racers[i], controller);
    // The dancer's x and about the same height, but 0.6 further from the camera, so the burst
    // rises behind the figure.
    AddConfetti(scene, {2.3f, 2.8f, 0.6f});
}

}  // namespace hopline
