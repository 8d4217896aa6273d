#pragma once
#include <memory>

namespace hopline::platform {
class Texture;
}

namespace hopline {

// The store's turning model, as the store asks it to change: the store panel's preview fills this in.
class StorePreview {
public:
    virtual ~StorePreview() = default;
    virtual void SetActiveCharacter(int charId) = 0;
    virtual void SetCharacterTexture(std::shared_ptr<platform::Texture> texture) = 0;
    virtual void PlayAnimation(int id) = 0;
    virtual void StopAnimation() = 0;
    virtual void SetShown(bool shown) = 0;
};

}  // namespace hopline
