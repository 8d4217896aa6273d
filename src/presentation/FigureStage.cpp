/*
 * Keeps a small scene of floor, rim, turntable and camera, and draws one chosen figure into a
 * texture. Awake has to run first, because it makes the turntable that figures are built under and
 * the camera that Draw uses. SetActiveCharacter then builds or reuses a figure, SetYaw turns it,
 * and Draw takes the picture on request.
 */
#include "presentation/FigureStage.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"

namespace hopline {
namespace {

using platform::Color32;

// The figures stand facing the camera's side of the world (−z), as the racers face the race camera.
constexpr float kFacingCamera = 180;
constexpr float kFloorRadius = 1.15f;
constexpr float kFloorHeight = 0.24f;
// Local to the stage: in front of the figure on the −z side and above the default aim height of
// 0.72, so the view looks slightly down.
constexpr glm::vec3 kCameraPosition{0, 1.35f, -5.2f};

}  // namespace

void FigureStage::Awake() {
    if (!material) material = platform::Material::Create(platform::ShaderKind::Lit, platform::Color(1), "Stage Body");
    _turntable = scene()->CreateGameObject("Turntable", transform());
    platform::GameObject* floor = scene()->CreateGameObject("Stage Floor", transform());
    // Lowered by half its height so that its top lies at y 0, where the figures' feet stand.
    floor->transform()->SetLocalPosition({0, -kFloorHeight / 2, 0});
    auto floorLook = platform::Material::Create(platform::ShaderKind::Lit, Color32(255, 214, 92), "Stage Floor");
    floor->AddComponent<platform::MeshRenderer>(platform::Mesh::Cylinder(kFloorRadius, kFloorHeight, 40), floorLook);
    platform::GameObject* rim = scene()->CreateGameObject("Stage Rim", transform());
    // The centre is at -0.30 and the height 0.16, so the rim's top at -0.22 reaches 0.02 above the
    // floor's underside and leaves no gap.
    rim->transform()->SetLocalPosition({0, -kFloorHeight - 0.06f, 0});
    auto rimLook = platform::Material::Create(platform::ShaderKind::Lit, Color32(108, 74, 216), "Stage Rim");
    rim->AddComponent<platform::MeshRenderer>(platform::Mesh::Cylinder(kFloorRadius + 0.12f, 0.16f, 40), rimLook);

    platform::GameObject* eye = scene()->CreateGameObject("Stage Camera", transform());
    eye->transform()->SetLocalPosition(kCameraPosition);
    _camera = eye->AddComponent<platform::Camera>();
    _camera->farClipPlane = 40;
    // It draws only when asked, so it never takes over the screen.
    _camera->SetEnabled(false);
    SetYaw(0);
}

void FigureStage::SetActiveCharacter(int charId) {
    // Stored before any figure is looked for, so the id is kept even when drawModels is off or no
    // design has it.
    _activeId = charId;
    const bool known = std::any_of(characters.begin(), characters.end(),
                                   [charId](const Character& character) { return character.id == charId; });
    // The new figure joins `characters` before the loop below, which then switches it on and the
    // others off. An unknown id such as 9 adds nothing, so the loop just hides them all.
    if (!known && drawModels) MakeModel(charId);
    for (Character& character : characters)
        if (platform::GameObject* model = character.model.Get()) model->SetActive(character.id == charId);
}

platform::Animator* FigureStage::activeAnimator() const {
    for (const Character& character : characters)
        if (character.id == _activeId && character.model) return character.model->GetComponent<platform::Animator>();
    return nullptr;
}

void FigureStage::SetYaw(float degrees) {
    _yaw = degrees;
    // A built model faces +z, hence the half turn: yaw 0 becomes 180 and yaw 30 becomes 210.
    if (_turntable) _turntable->transform()->SetLocalEulerAngles({0, kFacingCamera + degrees, 0});
}

bool FigureStage::Draw(platform::Texture& picture) const {
    auto* renderer = scene()->GetSystem<platform::Renderer>();
    if (!renderer || !_camera) return false;
    // The public view settings are copied at each draw, so a change to them shows in the next
    // picture without another call.
    _camera->backgroundColor = backgroundColor;
    _camera->fieldOfView = fieldOfView;
    _camera->transform()->LookAt(transform()->position() + glm::vec3(0, lookAtHeight, 0));
    return renderer->DrawPicture(*_camera, *gameObject(), picture);
}

// A character id no figure has is left empty, so the stage shows nothing rather than someone else.
void FigureStage::MakeModel(int charId) {
    const std::vector<FigureDesign>& designs = FigureDesign::All();
    if (charId < 0 || charId >= static_cast<int>(designs.size())) return;
    platform::GameObject* model = FigureBuilder::Build(*scene(), _turntable->transform(),
                                                       designs[static_cast<std::size_t>(charId)], material, controller);
    if (model) characters.push_back({charId, model});
}

}  // namespace hopline
