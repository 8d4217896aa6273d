/*
 * Applies a theme by writing its textures and colours into materials held by shared pointer, so
 * whatever else uses those materials changes with them. Start chooses the theme family from the
 * remote settings, applies the theme at themeIndex and then shows one backdrop plane. All three
 * backdrop materials of the family are filled each time, so the backdrop type can change without
 * applying the theme again. Both families step through their lists with the same themeIndex.
 */
#include "presentation/ThemeManager.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

template <class Theme>
const Theme* Pick(const std::vector<Theme>& list, int index) {
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    // Wraps in both directions, because % keeps the sign of a negative index: with 3 themes, 4
    // gives 1 and -1 gives (-1 + 3) % 3 = 2. The pointer refers into the list and is good only
    // until the list changes.
    return &list[static_cast<std::size_t>(((index % count) + count) % count)];
}

void SetTexture(const std::shared_ptr<platform::Material>& material, std::shared_ptr<platform::Texture> texture) {
    if (!material) return;
    // A colour left by a theme of the other family would tint the picture.
    material->color = platform::Color(1);
    material->mainTexture = std::move(texture);
}

void SetColor(const std::shared_ptr<platform::Material>& material, const platform::Color& color) {
    if (!material) return;
    // A picture left by a theme of the other family would show through the colour.
    material->mainTexture = nullptr;
    material->color = color;
}

void SetOneColor(const std::shared_ptr<platform::Material>& material, const platform::Color& color) {
    if (!material) return;
    // Writes the same four properties as SetGradient, all with one value, so no colour differs
    // from another.
    for (const char* property : {"_OverTopColor", "_GradientTopColor", "_GradientBottomColor", "_BelowBottomColor"})
        material->SetColor(property, color);
}

void SetGradient(const std::shared_ptr<platform::Material>& material, const platform::Color& top,
                 const platform::Color& bottom) {
    if (!material) return;
    material->SetColor("_OverTopColor", top);
    material->SetColor("_GradientTopColor", top);
    material->SetColor("_GradientBottomColor", bottom);
    material->SetColor("_BelowBottomColor", bottom);
}

void Show(const platform::Ref<platform::GameObject>& plane, bool shown) {
    if (auto* object = plane.Get()) object->SetActive(shown);
}

}  // namespace

void ThemeManager::Awake() {
    instance = this;
    DirectionArrowManager::sprites = &_arrowSprites;
}

void ThemeManager::OnDestroy() {
    // Each pointer is cleared only while it still refers to this object. If another manager woke
    // before this one is destroyed, its registration must survive.
    if (DirectionArrowManager::sprites.Get() == &_arrowSprites) DirectionArrowManager::sprites = nullptr;
    if (instance.Get() == this) instance = nullptr;
}

void ThemeManager::Start() {
    if (RemoteConfigController::NewTheme)
        ChangeNewTheme();
    else
        ChangeTheme();
    ChangeBackgroundType(RemoteConfigController::BackgroundType);
}

void ThemeManager::ChangeTheme() {
    const LevelTheme* theme = Pick(themes, themeIndex);
    // With an empty list the materials and themeIndex stay as they were.
    if (!theme) return platform::Log::Warning("there are no themes to apply");
    SetTexture(sideMaterial, theme->sideTexture);
    SetTexture(groundMaterial, theme->groundTexture);
    SetTexture(bgMaterialTileTexture, theme->bgTexture);
    SetOneColor(bgMaterialOneColor, theme->onlyOneColor);
    SetGradient(bgMaterialGradient, theme->gradientTopColor, theme->gradientBottomColor);
    ++themeIndex;
}

void ThemeManager::ChangeNewTheme(std::optional<int> tourID) {
    // A tournament number is wrapped like any index: with 4 tournament themes, tourID 5 takes
    // entry 1.
    const LevelNewTheme* theme = tourID ? Pick(themesForTournament, *tourID) : Pick(newThemes, themeIndex);
    if (!theme) return platform::Log::Warning("there are no new themes to apply");
    SetColor(newGroundMaterial, theme->groundColor);
    SetColor(newSideLineMaterial, theme->sideLineColor);
    SetColor(newCapsuleMaterial, theme->capsuleColor);
    SetTexture(newBgMaterialTileTexture, theme->bgTexture);
    SetOneColor(newBgMaterialOneColor, theme->onlyOneColor);
    SetGradient(newBgMaterialGradient, theme->gradientTopColor, theme->gradientBottomColor);
    ++themeIndex;
}

void ThemeManager::ChangeBackgroundType(int type) {
    if (type < 0 || type > 2) {
        // Records that the backdrop was drawn by chance; a later call with a type from 0 to 2
        // leaves it set.
        randomBG = true;
        type = platform::Random::Looks().Range(0, 2);
    }
    Show(bgPlaneTileTexture, type == 0);
    Show(bgPlaneOneColor, type == 1);
    Show(bgPlaneGradinet, type == 2);
}

}  // namespace hopline
