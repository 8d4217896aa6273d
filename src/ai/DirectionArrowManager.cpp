#include "ai/DirectionArrowManager.h"

#include "ai/DirectionArrow.h"
#include "platform/scene/Random.h"

namespace hopline {

void DirectionArrowManager::Start() {
    // The colour is only shown.
    _colour = platform::Random::Looks().Range(0, 2);
    if (!sprites) return;
    const ArrowSet& set = _colour == 0 ? sprites->greenArrows() : _colour == 1 ? sprites->blueArrows() : sprites->redArrows();
    for (DirectionArrow* arrow : arrows) {
        const auto index = static_cast<std::size_t>(arrow->direction);
        if (index < set.size()) arrow->SetArrowSprite(set[index]);
    }
}

}  // namespace hopline
