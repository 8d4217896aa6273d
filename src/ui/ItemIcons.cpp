#include "ui/ItemIcons.h"

#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureStage.h"
#include "store/StoreItem.h"
#include "store/StoreManager.h"
#include "ui/StoreItemScript.h"

namespace hopline {
namespace {

// Beside the store's preview stage, as far from the course.
constexpr glm::vec3 kStagePosition{40, -700, 0};
// A three-quarter view shows the shirt's front and the figure's build.
constexpr float kYaw = 28;
// A frame of the dance where its move is well under way.
constexpr float kDanceFrame = 0.3f;
constexpr float kIdleFrame = 0.25f;
const platform::Color kBackdrop = platform::Color32(214, 236, 252);
// The figure fills the picture from its shoes to its hair.
constexpr float kPortraitLookAt = 1.0f;
constexpr float kPortraitFieldOfView = 23;

// The item a new player wears of a tab, for the parts of the look the pictured item leaves open.
const StoreItem* DefaultItem(StoreItemType type) {
    const StoreManager* store = StoreManager::Instance;
    if (!store) return nullptr;
    for (const ItemTypeData& tab : store->typeDatas)
        if (tab.type == type) return store->GetItemWithData(type, tab.DefaultItemId);
    return nullptr;
}

}  // namespace

FigureStage& ItemIcons::Stage() {
    if (FigureStage* built = _stage.Get()) return *built;
    platform::GameObject* object = scene()->CreateGameObject("Store Picture Stage");
    object->transform()->SetPosition(kStagePosition);
    _stage = object->AddComponent<FigureStage>();
    _stage->drawModels = drawModels;
    _stage->controller = modelAnimator;
    _stage->backgroundColor = kBackdrop;
    _stage->SetYaw(kYaw);
    _stage->lookAtHeight = kPortraitLookAt;
    _stage->fieldOfView = kPortraitFieldOfView;
    // The stage is only set up while a picture is drawn.
    object->SetActive(false);
    return *_stage;
}

void ItemIcons::OnDestroy() {
    if (FigureStage* stage = _stage.Get()) scene()->Destroy(stage->gameObject());
}

void ItemIcons::LateUpdate() {
    if (!drawModels || !_drawable || _allDrawn) return;
    const std::vector<StoreItemScript*> tiles = gameObject()->GetComponentsInChildren<StoreItemScript>(true);
    const int left = DrawTiles(tiles, DrawTiles(tiles, picturesPerFrame, true), false);
    _allDrawn = left > 0;
}

int ItemIcons::DrawTiles(const std::vector<StoreItemScript*>& tiles, int budget, bool shown) {
    for (StoreItemScript* tile : tiles) {
        if (budget <= 0 || !_drawable) break;
        if (!tile || !tile->item || tile->HasDrawnPicture() || tile->gameObject()->activeInHierarchy() != shown)
            continue;
        if (std::shared_ptr<platform::Texture> picture = PictureOf(*tile->item)) tile->ShowDrawnPicture(picture);
        --budget;
    }
    return budget;
}

std::shared_ptr<platform::Texture> ItemIcons::PictureOf(const StoreItem& item) {
    const std::pair<int, int> key{static_cast<int>(item.itemType), item.itemId};
    if (auto found = _pictures.find(key); found != _pictures.end()) return found->second;
    if (!drawModels || !_drawable) return nullptr;
    FigureStage& stage = Stage();
    stage.gameObject()->SetActive(true);
    Pose(item);
    auto picture = std::make_shared<platform::Texture>(PictureSize, PictureSize, item.name);
    // Without GL nothing ever draws, so the stage stops asking at the first try.
    _drawable = stage.Draw(*picture);
    stage.gameObject()->SetActive(false);
    if (!_drawable) return nullptr;
    _pictures[key] = picture;
    return picture;
}

// The figure of the pictured item; what the item does not choose is what a new player starts with.
void ItemIcons::Pose(const StoreItem& item) {
    const StoreItem* character = DefaultItem(StoreItemType::Character);
    const StoreItem* shirt = DefaultItem(StoreItemType::Tshirt);
    const bool ownBody = item.itemType == StoreItemType::Character || item.itemType == StoreItemType::Special;
    const bool ownShirt = item.itemType == StoreItemType::Tshirt || item.itemType == StoreItemType::Special;
    FigureStage& stage = Stage();
    stage.SetActiveCharacter(ownBody ? item.characterModelId : character ? character->characterModelId : 0);
    stage.material->mainTexture = ownShirt ? item.tshirtTexture : shirt ? shirt->tshirtTexture : nullptr;
    platform::Animator* animator = stage.activeAnimator();
    if (!animator) return;
    if (item.itemType == StoreItemType::Animation) {
        animator->SetFloat("DanceType", static_cast<float>(item.animationClipId));
        animator->Play("Dance Tree", 0, kDanceFrame);
    } else {
        animator->Play("Idle", 0, kIdleFrame);
    }
    animator->Step(0);
}

}  // namespace hopline
