#pragma once
#include <memory>
#include <string>
#include <vector>

#include "movement/RacerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"
#include "presentation/MaterialColorPair.h"
#include "progression/ProgressionServices.h"

namespace hopline::platform {
class Material;
class Texture;
}  // namespace hopline::platform

namespace hopline {

struct StoreCatalogue;

// Dresses the computer racers before every search: each opponent's shirt differs from the others' and from the
// player's, and the further the player has come in the seasons, the more often opponents wear patterns and
// special characters instead of plain colours and the first character.
class AiSkinManager : public platform::Component,
                      public RacerServices::OpponentLooks,
                      public ProgressionServices::Opponents {
public:
    static constexpr int MAXCHARACTERCOUNT = 4;
    static inline platform::Instance<AiSkinManager> instance;

    // One per computer racer: the racers' body materials.
    std::vector<std::shared_ptr<platform::Material>> aiMaterials;
    std::vector<std::shared_ptr<platform::Texture>> skins;
    std::vector<std::shared_ptr<platform::Texture>> colors;
    MaterialColorPair materialColorPair;

    // The patterned and the plain shirts of the catalogue, and the marker colour of every shirt and special skin.
    void SetShirts(const StoreCatalogue& catalogue);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GenerateRandomSkins();
    // Percent: 0 in the first two seasons, then 10, 15, 20 and from the sixth season on 25.
    int GetRandomize() const;
    std::shared_ptr<platform::Texture> GetRandomSkin() const;
    std::shared_ptr<platform::Texture> GetRandomColor() const;
    int GetRandomSkinID() const;
    int GetRandomColorID() const;
    static bool CheckItemInList(const std::vector<std::shared_ptr<platform::Texture>>& list,
                                const std::shared_ptr<platform::Texture>& newTexture);
    int GetCharacterId() override;
    void SetAi1ForTournament(int skinID) override;
    std::string GetRandomName() override;
    platform::Color GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const override;

private:
    std::shared_ptr<platform::Texture> DrawShirt(bool patterned, const std::shared_ptr<platform::Texture>& players,
                                                 const std::vector<std::shared_ptr<platform::Texture>>& chosen) const;
};

}  // namespace hopline
