#include "ui/ItemIcons.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureStage.h"
#include "store/StoreCatalogue.h"
#include "store/StoreItem.h"
#include "store/StoreManager.h"
#include "ui/StoreItemScript.h"

namespace hopline {
namespace {

// Beside the store's preview stage, as far from the course.
constexpr glm::vec3 kStagePosition{40, -700, 0};
// A three-quarter view shows the shirt's front and the figure's build.
constexpr float kYaw = 28;
// A portrait looks the racer nearly in the face.
constexpr float kPortraitYaw = 12;
// A frame of the dance where its move is well under way.
constexpr float kDanceFrame = 0.3f;
constexpr float kIdleFrame = 0.25f;
const platform::Color kBackdrop = platform::Color32(214, 236, 252);

struct Frame {
    float lookAtHeight;
    float fieldOfView;
    float yaw;
};
// The whole figure fills the picture from its shoes to its hair; a portrait from its chest to its hair.
constexpr Frame kWholeFigure{1.0f, 23, kYaw};
constexpr Frame kHeadAndShoulders{1.55f, 9, kPortraitYaw};

const StoreItem* ItemInUse(StoreItemType type) {
    const StoreManager* store = StoreManager::Instance;
    return store ? store->GetItemWithData(type, store->ItemIdInUse(type)) : nullptr;
}

// The item a new player wears of a tab, for the parts of the look the pictured item leaves open.
const StoreItem* DefaultItem(StoreItemType type) {
    const StoreManager* store = StoreManager::Instance;
    if (!store) return nullptr;
    for (const ItemTypeData& tab : store->typeDatas)
        if (tab.type == type) return store->GetItemWithData(type, tab.DefaultItemId);
    return nullptr;
}

// The special item below the special skins is the player's own racer without one.
bool IsOwnLookItem(const StoreItem& item) {
    return item.itemType == StoreItemType::Special && item.itemId < StoreCatalogue::FirstSpecialSkinId;
}

// A portrait is round like the badges it stands in for: outside the circle it is clear, with a soft edge.
void CutRound(platform::Texture& picture) {
    const float radius = static_cast<float>(picture.width()) / 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            if (coverage >= 1) continue;
            platform::Color colour = picture.GetPixel(x, y);
            colour.a *= coverage;
            picture.SetPixel(x, y, colour);
        }
    picture.MarkChanged();
}

}  // namespace

void ItemIcons::Awake() { instance = this; }

FigureStage& ItemIcons::Stage() {
    if (FigureStage* built = _stage.Get()) return *built;
    platform::GameObject* object = scene()->CreateGameObject("Store Picture Stage");
    object->transform()->SetPosition(kStagePosition);
    _stage = object->AddComponent<FigureStage>();
    _stage->drawModels = drawModels;
    _stage->controller = modelAnimator;
    _stage->backgroundColor = kBackdrop;
    // The stage is only set up while a picture is drawn.
    object->SetActive(false);
    return *_stage;
}

void ItemIcons::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    if (FigureStage* stage = _stage.Get()) scene()->Destroy(stage->gameObject());
}

void ItemIcons::LateUpdate() {
    if (!drawModels || !_drawable) return;
    const std::vector<StoreItemScript*> tiles = gameObject()->GetComponentsInChildren<StoreItemScript>(true);
    FollowOwnLook(tiles);
    if (_allDrawn) return;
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

void ItemIcons::FollowOwnLook(const std::vector<StoreItemScript*>& tiles) {
    const Key own = KeyOf(LookOf(StoreItem{.itemType = StoreItemType::Special}), Framing::WholeFigure);
    if (own == _ownLook) return;
    _ownLook = own;
    for (StoreItemScript* tile : tiles)
        if (tile && tile->item && tile->HasDrawnPicture() && IsOwnLookItem(*tile->item))
            if (std::shared_ptr<platform::Texture> picture = PictureOf(*tile->item)) tile->ShowDrawnPicture(picture);
}

std::shared_ptr<platform::Texture> ItemIcons::PictureOf(const StoreItem& item) {
    return Draw(LookOf(item), Framing::WholeFigure);
}

std::shared_ptr<platform::Texture> ItemIcons::PortraitOf(const Look& look) {
    return Draw(look, Framing::HeadAndShoulders);
}

ItemIcons::Look ItemIcons::LookOf(const StoreItem& item) {
    const bool own = IsOwnLookItem(item);
    const StoreItem* character = own ? ItemInUse(StoreItemType::Character) : DefaultItem(StoreItemType::Character);
    const StoreItem* shirt = own ? ItemInUse(StoreItemType::Tshirt) : DefaultItem(StoreItemType::Tshirt);
    const bool ownBody = !own && (item.itemType == StoreItemType::Character || item.itemType == StoreItemType::Special);
    const bool ownShirt = !own && (item.itemType == StoreItemType::Tshirt || item.itemType == StoreItemType::Special);
    Look look;
    look.characterId = ownBody ? item.characterModelId : character ? character->characterModelId : 0;
    look.shirt = ownShirt ? item.tshirtTexture : shirt ? shirt->tshirtTexture : nullptr;
    if (item.itemType == StoreItemType::Animation) look.dance = item.animationClipId;
    return look;
}

ItemIcons::Key ItemIcons::KeyOf(const Look& look, Framing framing) {
    return {look.characterId, look.shirt.get(), look.dance, framing};
}

std::shared_ptr<platform::Texture> ItemIcons::Draw(const Look& look, Framing framing) {
    const Key key = KeyOf(look, framing);
    if (auto found = _pictures.find(key); found != _pictures.end()) return found->second.first;
    if (!drawModels || !_drawable) return nullptr;
    FigureStage& stage = Stage();
    stage.gameObject()->SetActive(true);
    Pose(look, framing);
    auto picture = std::make_shared<platform::Texture>(PictureSize, PictureSize, "Figure Picture");
    // Without GL nothing ever draws, so the stage stops asking at the first try.
    _drawable = stage.Draw(*picture);
    stage.gameObject()->SetActive(false);
    if (!_drawable) return nullptr;
    if (framing == Framing::HeadAndShoulders) CutRound(*picture);
    _pictures[key] = {picture, look.shirt};
    return picture;
}

void ItemIcons::Pose(const Look& look, Framing framing) {
    const Frame& frame = framing == Framing::WholeFigure ? kWholeFigure : kHeadAndShoulders;
    FigureStage& stage = Stage();
    stage.lookAtHeight = frame.lookAtHeight;
    stage.fieldOfView = frame.fieldOfView;
    stage.SetYaw(frame.yaw);
    stage.SetActiveCharacter(look.characterId);
    stage.material->mainTexture = look.shirt;
    platform::Animator* animator = stage.activeAnimator();
    if (!animator) return;
    if (look.dance >= 0) {
        animator->SetFloat("DanceType", static_cast<float>(look.dance));
        animator->Play("Dance Tree", 0, kDanceFrame);
    } else {
        animator->Play("Idle", 0, kIdleFrame);
    }
    animator->Step(0);
}

}  // namespace hopline
