#pragma once
#include <memory>

namespace hopline::platform {
struct Sprite;
}

namespace hopline {

struct TournamentPlayer;

// The racers' portraits on the tournament and daily screens: a head-and-shoulders picture of the racer in its shirt
// and character, drawn by the store's figure pictures. Where nothing can draw (no GL) a racer gets a round badge in
// a colour of its skin, the same skin always the same colour.
class AvatarPictures {
public:
    // The racer wearing skin `skinID`: a shirt on the first character, or a special racer from 1000 on.
    static std::shared_ptr<platform::Sprite> OfSkin(int skinID);
    // The player in the shirt and character in use.
    static std::shared_ptr<platform::Sprite> OfPlayer();
    // A cup's entrant: the player's own look for the player, the drawn skin for the others.
    static std::shared_ptr<platform::Sprite> Of(const TournamentPlayer& entrant);

private:
    static std::shared_ptr<platform::Sprite> Badge(int skinID);
};

}  // namespace hopline
