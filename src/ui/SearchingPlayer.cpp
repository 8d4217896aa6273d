/*
 * Shows one racer in the row by name and figure, building a figure once and then switching it on
 * and off. SetPlayer names the racer and asks it which character it has, and SetActiveCharacter
 * shows that one, calling MakeModel if it is new to the slot. ResetPlayer only hides the figures,
 * so that later searches reuse them.
 */
#include "ui/SearchingPlayer.h"

#include <algorithm>

#include "movement/CharacterBase.h"
#include "movement/Controller.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"

namespace hopline {

void SearchingPlayer::SetPlayer(const std::string& pName) {
    if (platform::WorldText* label = playerName.Get()) label->SetText(pName);
    Controller* racer = playerMotor.Get();
    if (!racer) return;
    // The character is read after this call, so the figure matches whatever the racer has active
    // once it is named.
    racer->SetPlayer(pName);
    SetActiveCharacter(racer->GetActiveCharacterId());
    if (platform::WorldText* label = playerName.Get())
        label->color = racer->isAIPlayer ? opponentNameColor : playerNameColor;
}

void SearchingPlayer::ResetPlayer() {
    for (Character& character : characters)
        if (platform::GameObject* model = character.model.Get()) model->SetActive(false);
    if (platform::WorldText* label = playerName.Get()) label->SetText("");
}

void SearchingPlayer::SetActiveCharacter(int charId) {
    const bool known = std::any_of(characters.begin(), characters.end(),
                                   [charId](const Character& character) { return character.id == charId; });
    if (!known && drawModels) MakeModel(charId);
    for (Character& character : characters)
        if (platform::GameObject* model = character.model.Get()) model->SetActive(character.id == charId);
}

// The racer's own body material, so the figure on the stage wears the racer's t-shirt.
void SearchingPlayer::MakeModel(int charId) {
    const auto& designs = FigureDesign::Standard();
    if (designs.empty()) return;
    std::shared_ptr<platform::Material> body;
    if (Controller* racer = playerMotor.Get())
        if (CharacterBase* model = racer->activeCharacter.Get(); model && model->render)
            body = model->render->sharedMaterial();
    if (!body) body = platform::Material::Create(platform::ShaderKind::Lit, platform::Color(1), "Stage Body");
    // Ids wrap round the list: with five designs id 7 takes design 2, and a negative id takes
    // design 0.
    const auto& design = designs[static_cast<std::size_t>(std::max(charId, 0)) % designs.size()];
    platform::GameObject* model = FigureBuilder::Build(*scene(), transform(), design, body, modelAnimator);
    if (model) model->transform()->SetLocalEulerAngles({0, 90, 0});
    // Stored even if the build gave nothing, so the same id is not built again.
    characters.push_back({charId, model});
}

}  // namespace hopline
