#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class AnimatorController;
class Texture;
}  // namespace hopline::platform

namespace hopline {

class FigureStage;
class StoreItemScript;
struct StoreItem;

// The store tiles' pictures, drawn from the items themselves: the racer in that shirt, as that character or that
// special, or caught in a frame of that dance, on a little stage of its own. While the store shows, a few pictures
// are drawn each frame for the tiles under it, those in view first, and each is kept. Without GL none is drawn, and a
// tile keeps the look it was made with.
class ItemIcons : public platform::Component {
public:
    static constexpr int PictureSize = 192;

    bool drawModels = true;
    std::shared_ptr<const platform::AnimatorController> modelAnimator;
    // A picture costs a few milliseconds on a software renderer, so a few a frame keep the store opening smoothly.
    int picturesPerFrame = 3;

    void OnDestroy() override;
    void LateUpdate() override;

    // The item's picture, drawn now if it has none yet; none when nothing can draw.
    std::shared_ptr<platform::Texture> PictureOf(const StoreItem& item);

private:
    // Built the first time a picture is drawn, with the settings above.
    FigureStage& Stage();
    void Pose(const StoreItem& item);
    // Gives pictures to up to `budget` tiles that have none, the shown ones first; answers what is left of it.
    int DrawTiles(const std::vector<StoreItemScript*>& tiles, int budget, bool shown);

    platform::Ref<FigureStage> _stage;
    std::map<std::pair<int, int>, std::shared_ptr<platform::Texture>> _pictures;
    bool _drawable = true;
    bool _allDrawn = false;
};

}  // namespace hopline
