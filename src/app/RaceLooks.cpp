/*
 * Gives a race that is already built its store, opponent looks and colour themes, read from JSON
 * files in the data folder. AddRaceLooks makes a Store object and then a Themes object. Each is
 * switched off while its components are added and filled, and switched on as the last step. The
 * racers and the camera in RaceScene must be in place beforehand, as their materials and backdrops
 * are taken from them here.
 */
#include "app/RaceLooks.h"

#include "app/RaceScene.h"
#include "app/RaceThemes.h"
#include "course/CourseLooks.h"
#include "movement/Controller.h"
#include "platform/data/Result.h"
#include "platform/render/Camera.h"
#include "platform/render/GradientBackground.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "presentation/ArrowPicture.h"
#include "presentation/CameraFollower.h"
#include "presentation/ThemeLists.h"
#include "presentation/ThemeManager.h"
#include "store/AiSkinManager.h"
#include "store/NicknameContainer.h"
#include "store/OpponentNames.h"
#include "store/StoreCatalogue.h"
#include "store/StoreManager.h"

namespace hopline {
namespace {

using platform::GameObject;

void AddStore(platform::Scene& scene, const RaceScene& race, const std::filesystem::path& data) {
    const StoreCatalogue catalogue = StoreCatalogue::LoadOrBuiltIn(data / "store.json");
    GameObject* object = scene.CreateGameObject("Store");
    // Built inactive, so the store wakes with its tabs in place.
    object->SetActive(false);
    object->AddComponent<StoreManager>()->SetCatalogue(catalogue);
    auto* skins = object->AddComponent<AiSkinManager>();
    skins->SetShirts(catalogue);
    auto* names = object->AddComponent<OpponentNames>();
    // Every racer goes into the name list, but the first one, the player, is left out of the
    // computer racers' shirt materials: four racers give four names entries and three materials.
    for (Controller* racer : race.racers) {
        names->racers.emplace_back(racer);
        if (racer != race.racers.front()) skins->aiMaterials.push_back(racer->playerMaterial);
    }
    NicknameContainer::SetNamesPath(data / "nicknames.json");
    object->SetActive(true);
}

// The three backdrops hang behind the course from the camera; the theme manager shows one at a time.
GameObject* AddBackdrop(platform::Camera& camera, const std::shared_ptr<platform::Material>& material,
                        const char* name) {
    GameObject* plane = platform::GradientBackground::Attach(camera, material, kWidestCameraLens);
    plane->SetName(name);
    return plane;
}

void AddThemes(platform::Scene& scene, const RaceScene& race, const std::filesystem::path& data) {
    // A file that is refused costs only its looks: the error is logged and the built-in lists take
    // the place of all three, so nothing is used from a half-good file.
    platform::Result<ThemeLists> loaded = ThemeLists::LoadShared(data / "themes.json");
    if (!loaded) platform::Log::Error("the themes are refused, the built-in one is used: {}", loaded.Error());
    ThemeLists lists = loaded ? std::move(*loaded) : ThemeLists::BuiltIn();
    GameObject* object = scene.CreateGameObject("Themes");
    object->SetActive(false);
    auto* themes = object->AddComponent<ThemeManager>();
    themes->themes = std::move(lists.themes);
    themes->newThemes = std::move(lists.newThemes);
    themes->themesForTournament = std::move(lists.themesForTournament);
    themes->groundMaterial = themes->newGroundMaterial = CourseLooks::Surface(SurfaceLook::Ground);
    themes->sideMaterial = themes->newSideLineMaterial = CourseLooks::Surface(SurfaceLook::Side);
    themes->newCapsuleMaterial = CourseLooks::Element("Trampoline");
    // One material is shared by the old and the new field, so a change made through either shows
    // on the same backdrop plane. The same goes for the two pairs below.
    themes->bgMaterialTileTexture = themes->newBgMaterialTileTexture =
        platform::Material::Create(platform::ShaderKind::Unlit, platform::Color(1), "Backdrop Tiles");
    themes->bgMaterialOneColor = themes->newBgMaterialOneColor =
        platform::GradientBackground::CreateMaterial(glm::vec4(1), glm::vec4(1), glm::vec4(1), glm::vec4(1));
    themes->bgMaterialGradient = themes->newBgMaterialGradient =
        platform::GradientBackground::CreateMaterial(glm::vec4(1), glm::vec4(1), glm::vec4(1), glm::vec4(1));
    // The planes hang from the camera and use the materials made above, so this comes after them.
    // Without a camera no plane is made, and the three plane fields stay as they were.
    if (auto* camera = race.camera ? race.camera->gameObject()->GetComponent<platform::Camera>() : nullptr) {
        themes->bgPlaneTileTexture = AddBackdrop(*camera, themes->bgMaterialTileTexture, "Backdrop Tiles");
        themes->bgPlaneOneColor = AddBackdrop(*camera, themes->bgMaterialOneColor, "Backdrop Colour");
        themes->bgPlaneGradinet = AddBackdrop(*camera, themes->bgMaterialGradient, "Backdrop Gradient");
    }
    themes->greenArrows = ArrowPicture::Set(platform::Color32(76, 200, 90));
    themes->blueArrows = ArrowPicture::Set(platform::Color32(70, 150, 240));
    themes->redArrows = ArrowPicture::Set(platform::Color32(235, 80, 70));
    // RaceThemes gets its pointer while the object is still off, so it is set by the time the
    // components wake.
    object->AddComponent<RaceThemes>()->themes = themes;
    object->SetActive(true);
}

}  // namespace

void AddRaceLooks(platform::Scene& scene, const RaceScene& race, const std::filesystem::path& dataFolder) {
    AddStore(scene, race, dataFolder);
    AddThemes(scene, race, dataFolder);
}

}  // namespace hopline
