#pragma once
#include "ai/DirectionArrowManager.h"

namespace hopline {

class ThemeManager;

// The direction arrows' door to the theme manager's three arrow sets.
class ThemeArrowSprites : public DirectionArrowManager::ArrowSprites {
public:
    explicit ThemeArrowSprites(const ThemeManager& themes) : _themes(themes) {}

    const DirectionArrowManager::ArrowSet& greenArrows() const override;
    const DirectionArrowManager::ArrowSet& blueArrows() const override;
    const DirectionArrowManager::ArrowSet& redArrows() const override;

private:
    const ThemeManager& _themes;
};

}  // namespace hopline
