#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ai/DirectionArrowManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"
#include "presentation/LevelNewTheme.h"
#include "presentation/LevelTheme.h"
#include "presentation/ThemeArrowSprites.h"

namespace hopline::platform {
class Material;
}

namespace hopline {

// Dresses every race in the next colour theme of its list and shows one of the three backdrops behind the
// course: a tiled picture, one flat colour or a vertical gradient.
class ThemeManager : public platform::Component {
public:
    static inline platform::Instance<ThemeManager> instance;

    platform::Ref<platform::GameObject> bgPlaneTileTexture;
    platform::Ref<platform::GameObject> bgPlaneOneColor;
    platform::Ref<platform::GameObject> bgPlaneGradinet;
    std::vector<LevelTheme> themes;
    int themeIndex = 0;
    std::shared_ptr<platform::Material> sideMaterial;
    std::shared_ptr<platform::Material> groundMaterial;
    std::shared_ptr<platform::Material> bgMaterialTileTexture;
    std::shared_ptr<platform::Material> bgMaterialOneColor;
    std::shared_ptr<platform::Material> bgMaterialGradient;
    std::vector<LevelNewTheme> newThemes;
    std::shared_ptr<platform::Material> newGroundMaterial;
    std::shared_ptr<platform::Material> newSideLineMaterial;
    std::shared_ptr<platform::Material> newCapsuleMaterial;
    std::shared_ptr<platform::Material> newBgMaterialTileTexture;
    std::shared_ptr<platform::Material> newBgMaterialOneColor;
    std::shared_ptr<platform::Material> newBgMaterialGradient;
    std::vector<LevelNewTheme> themesForTournament;
    bool randomBG = false;
    // One picture per arrow direction in each colour; the arrows of a course copy take one set.
    DirectionArrowManager::ArrowSet greenArrows;
    DirectionArrowManager::ArrowSet blueArrows;
    DirectionArrowManager::ArrowSet redArrows;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeTheme();
    // The next theme of the newer list; in a tournament race (`tourID` given) that tournament's own theme. The
    // step through the list is taken either way, so the next ordinary race moves on.
    void ChangeNewTheme(std::optional<int> tourID = std::nullopt);
    // 0 the tiled picture, 1 the flat colour, 2 the gradient; any other value one of the three at random.
    void ChangeBackgroundType(int type);

private:
    ThemeArrowSprites _arrowSprites{*this};
};

}  // namespace hopline
