/*
 * Resizes an element to the preferred size that LayoutGroup reports, on the chosen axes only.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {

void ContentSizeFitter::SetLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::vec2 preferred = LayoutGroup::PreferredSizeOf(rect);
    glm::vec2 size = rect->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    // Skips the write when both axes already match, as they do when both are Unconstrained.
    if (size != rect->size()) rect->SetSize(size);
}

}  // namespace hopline::platform
