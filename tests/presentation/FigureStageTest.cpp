#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureDesign.h"
#include "presentation/FigureStage.h"

namespace hopline {
namespace {

// One figure stands on the stage at a time; a character id no figure has leaves the stage empty, and a stage that
// builds no figures still knows which character it shows.
TEST(FigureStageTest, OnlyTheAskedCharacterStandsOnTheStage) {
    platform::Scene scene;
    auto* stage = scene.CreateGameObject("Stage")->AddComponent<FigureStage>();
    stage->SetActiveCharacter(1);
    stage->SetActiveCharacter(4);
    ASSERT_EQ(stage->characters.size(), 2u);
    EXPECT_FALSE(stage->characters[0].model->activeSelf());
    EXPECT_TRUE(stage->characters[1].model->activeSelf());
    EXPECT_EQ(stage->activeCharacterId(), 4);

    stage->SetActiveCharacter(static_cast<int>(FigureDesign::All().size()));
    for (const FigureStage::Character& character : stage->characters) EXPECT_FALSE(character.model->activeSelf());
    EXPECT_FALSE(stage->activeAnimator());

    auto* bare = scene.CreateGameObject("Bare Stage")->AddComponent<FigureStage>();
    bare->drawModels = false;
    bare->SetActiveCharacter(2);
    EXPECT_TRUE(bare->characters.empty());
    EXPECT_EQ(bare->activeCharacterId(), 2);
    platform::Texture picture(8, 8);
    EXPECT_FALSE(bare->Draw(picture));
}

}  // namespace
}  // namespace hopline
