#pragma once
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"

namespace hopline::platform {
class AnimatorController;
class Texture;
}  // namespace hopline::platform

namespace hopline {

class FigureStage;
class StoreItemScript;
struct StoreItem;

// The pictures of racer figures, drawn from the figures themselves on a little stage of its own: the store tiles'
// (the racer in that shirt, as that character or that special, or caught in a frame of that dance) and the racers'
// portraits on the tournament and daily screens. While the store shows, a few pictures are drawn each frame for the
// tiles under it, those in view first, and each is kept. Without GL none is drawn, and a tile keeps the look it was
// made with.
class ItemIcons : public platform::Component {
public:
    static constexpr int PictureSize = 192;
    static inline platform::Instance<ItemIcons> instance;

    // What a picture shows: a body in a shirt, standing or caught in a dance.
    struct Look {
        int characterId = 0;
        std::shared_ptr<platform::Texture> shirt;
        // The dance number, or below 0 for standing.
        int dance = -1;
    };
    // The whole figure from its shoes to its hair, or its head and shoulders for a portrait.
    enum class Framing { WholeFigure, HeadAndShoulders };

    bool drawModels = true;
    std::shared_ptr<const platform::AnimatorController> modelAnimator;
    // A picture costs a few milliseconds on a software renderer, so a few a frame keep the store opening smoothly.
    int picturesPerFrame = 3;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The item's picture, drawn now if it has none yet; none when nothing can draw.
    std::shared_ptr<platform::Texture> PictureOf(const StoreItem& item);
    // A racer's head-and-shoulders picture in a round frame, drawn now if it has none yet; none when nothing can
    // draw.
    std::shared_ptr<platform::Texture> PortraitOf(const Look& look);
    // The figure an item's picture shows; what the item does not choose is what a new player starts with, and the
    // item that ends a special skin shows the player's own look.
    static Look LookOf(const StoreItem& item);

private:
    using Key = std::tuple<int, const platform::Texture*, int, Framing>;
    static Key KeyOf(const Look& look, Framing framing);

    // Built the first time a picture is drawn, with the settings above.
    FigureStage& Stage();
    std::shared_ptr<platform::Texture> Draw(const Look& look, Framing framing);
    void Pose(const Look& look, Framing framing);
    // Gives pictures to up to `budget` tiles that have none, the shown ones first; answers what is left of it.
    int DrawTiles(const std::vector<StoreItemScript*>& tiles, int budget, bool shown);
    // The tile of the player's own look is drawn anew once that look has changed.
    void FollowOwnLook(const std::vector<StoreItemScript*>& tiles);

    platform::Ref<FigureStage> _stage;
    // Each picture keeps the shirt it was drawn in, so no other shirt can take that shirt's key.
    std::map<Key, std::pair<std::shared_ptr<platform::Texture>, std::shared_ptr<platform::Texture>>> _pictures;
    // The player's own look as its tile last showed it.
    Key _ownLook{-1, nullptr, -1, Framing::WholeFigure};
    bool _drawable = true;
    bool _allDrawn = false;
};

}  // namespace hopline
