#pragma once
#include <string>

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// The look-at scenes of the promotion cards over the game: "ads" (the card between races), "ads-rewarded" (the
// reward card's countdown) and "ads-banner" (the strip alone).
void BuildAdsScene(platform::Scene& scene, const Options& options);

}  // namespace hopline
