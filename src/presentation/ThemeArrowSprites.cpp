/*
 * The three getters hand out references into the theme manager given at construction, so that
 * manager must outlive both this object and the references.
 */
#include "presentation/ThemeArrowSprites.h"

#include "presentation/ThemeManager.h"

namespace hopline {

const DirectionArrowManager::ArrowSet& ThemeArrowSprites::greenArrows() const { return _themes.greenArrows; }

const DirectionArrowManager::ArrowSet& ThemeArrowSprites::blueArrows() const { return _themes.blueArrows; }

const DirectionArrowManager::ArrowSet& ThemeArrowSprites::redArrows() const { return _themes.redArrows; }

}  // namespace hopline
