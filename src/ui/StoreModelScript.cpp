#include "ui/StoreModelScript.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/FigureStage.h"
#include "store/StoreManager.h"

namespace hopline {
namespace {

// Far below the course and the matchmaking stage, so no other camera ever sees it.
constexpr glm::vec3 kStagePosition{0, -700, 0};
// The picture has about as many pixels as the panel shows it on a phone-sized window.
constexpr float kPixelsPerUnit = 0.6f;

}  // namespace

void StoreModelScript::Awake() {
    if (StoreManager* store = StoreManager::Instance) store->storeModel = this;
}

FigureStage& StoreModelScript::stage() {
    if (FigureStage* built = _stage.Get()) return *built;
    platform::GameObject* object = scene()->CreateGameObject("Store Preview Stage");
    object->transform()->SetPosition(kStagePosition);
    _stage = object->AddComponent<FigureStage>();
    _stage->drawModels = drawModels;
    _stage->controller = modelAnimator;
    return *_stage;
}

void StoreModelScript::OnDestroy() {
    if (StoreManager* store = StoreManager::Instance; store && store->storeModel == this) store->storeModel = nullptr;
    if (FigureStage* stage = _stage.Get()) scene()->Destroy(stage->gameObject());
}

// The animators have posed the figure for this frame by now, so the picture shows the frame's pose.
void StoreModelScript::LateUpdate() {
    platform::Image* image = previewImage.Get();
    if (!image || !drawModels || !_drawable) return;
    FigureStage& shown = stage();
    shown.SetYaw(std::fmod(shown.yaw() + turnDegreesPerSecond * platform::Time::deltaTime(), 360.0f));
    if (!_picture) {
        const glm::vec2 size = image->GetComponent<platform::RectTransform>()->size() * kPixelsPerUnit;
        _picture = std::make_shared<platform::Texture>(std::max(static_cast<int>(size.x), 1),
                                                       std::max(static_cast<int>(size.y), 1), "Store Preview");
    }
    // Without GL there is nothing to draw with, and the panel keeps its plain backdrop.
    _drawable = shown.Draw(*_picture);
    if (!_drawable || image->sprite) return;
    image->sprite = platform::Sprite::FromTexture(_picture, "Store Preview");
    image->color = platform::Color(1);
}

void StoreModelScript::SetActiveCharacter(int charId) {
    stage().SetActiveCharacter(charId);
    // A new figure starts idle; the dance asked for carries over to it.
    PlayDance();
}

void StoreModelScript::SetCharacterTexture(std::shared_ptr<platform::Texture> texture) {
    stage().material->mainTexture = std::move(texture);
}

void StoreModelScript::PlayAnimation(int id) {
    _dance = id;
    PlayDance();
}

void StoreModelScript::StopAnimation() {
    _dance = -1;
    PlayDance();
}

void StoreModelScript::PlayDance() {
    platform::Animator* animator = stage().activeAnimator();
    if (!animator) return;
    if (_dance < 0) return animator->Play("Idle", 0, 0);
    animator->SetFloat("DanceType", static_cast<float>(_dance));
    animator->Play("Dance Tree", 0, 0);
}

void StoreModelScript::SetShown(bool shown) { stage().gameObject()->SetActive(shown); }

}  // namespace hopline
