#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/StorePreview.h"

namespace hopline::platform {
class AnimatorController;
class Image;
class Texture;
}  // namespace hopline::platform

namespace hopline {

class FigureStage;

// The store's preview: the player's racer turning slowly on a little stage of its own, in the character, shirt
// and dance the store asks for, drawn every frame into the picture the store panel shows. Without a window it
// builds no figure but still holds what it was asked to show.
class StoreModelScript : public platform::Component, public StorePreview {
public:
    // The picture on the store panel the stage is drawn into.
    platform::Ref<platform::Image> previewImage;
    bool drawModels = true;
    std::shared_ptr<const platform::AnimatorController> modelAnimator;
    float turnDegreesPerSecond = 24;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetActiveCharacter(int charId) override;
    void SetCharacterTexture(std::shared_ptr<platform::Texture> texture) override;
    void PlayAnimation(int id) override;
    void StopAnimation() override;
    void SetShown(bool shown) override;

    // Built the first time the store asks for a look, with the settings above.
    FigureStage& stage();
    // The dance being played, -1 while the racer stands idle.
    int danceShown() const { return _dance; }
    // What the panel shows; none until the stage has been drawn once.
    const std::shared_ptr<platform::Texture>& picture() const { return _picture; }

private:
    void PlayDance();

    platform::Ref<FigureStage> _stage;
    std::shared_ptr<platform::Texture> _picture;
    int _dance = -1;
    bool _drawable = true;
};

}  // namespace hopline
