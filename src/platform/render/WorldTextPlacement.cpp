/*
 * Turns the world's text labels into laid-out blocks with a pixel box on the screen. Place
 * projects each label, sizes and lays out its text, and moves labels marked keepClear sideways
 * into view. Once all boxes are known, StackClearLabels works out how far those labels must be
 * lifted off one another.
 */
#include "platform/render/WorldTextPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/FontAsset.h"
#include "platform/render/LabelStack.h"
#include "platform/render/RichText.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {
namespace {

// Pixels between two stacked labels, so their rims do not touch.
constexpr float kStackGap = 2;
// Pixels a label kept clear keeps from the screen's left and right edges.
constexpr float kEdgeMargin = 4;

// How far a box moves sideways to lie inside the screen's width; one wider than the screen starts at its left.
float ShiftInside(const Rect& box, float width) {
    if (box.min.x < kEdgeMargin) return kEdgeMargin - box.min.x;
    // On a 1080-pixel screen a box from 1000 to 1100 moves by -24. One from 10 to 1090 is too
    // wide, so it moves by -6 to start at the margin.
    if (box.max.x > width - kEdgeMargin) return std::max(width - kEdgeMargin - box.max.x, kEdgeMargin - box.min.x);
    return 0;
}

// At 60 degrees, depth 10 and 1920 pixels the view is 11.55 units high, giving about 166 pixels
// per unit. Perspective needs a depth above zero.
float PixelsPerUnit(const Camera& camera, float depth, float screenHeight) {
    const float viewHeight =
        camera.orthographic ? 2 * camera.orthographicSize : 2 * depth * std::tan(glm::radians(camera.fieldOfView) / 2);
    return screenHeight / viewHeight;
}

void StackClearLabels(std::vector<PlacedWorldText>& placed) {
    std::vector<Rect> boxes;
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].label->keepClear) continue;
        boxes.push_back(placed[i].box);
        // Remembers where each box came from, since labels without keepClear are skipped and the
        // indices drift apart.
        which.push_back(i);
    }
    const std::vector<float> lifts = LabelStack::Lift(boxes, kStackGap);
    for (std::size_t k = 0; k < which.size(); ++k) placed[which[k]].lift = lifts[k];
}

}  // namespace

std::vector<PlacedWorldText> WorldTextPlacement::Place(Scene& scene, const Camera& camera, glm::vec2 screen) {
    std::vector<PlacedWorldText> placed;
    for (const WorldText* label : scene.FindObjectsOfType<WorldText>()) {
        if (!label->enabled() || label->text.empty()) continue;
        const glm::vec3 at = camera.WorldToScreenPoint(label->transform()->position(), screen);
        // Drops labels behind the camera or too near it before their depth is divided by.
        if (at.z <= camera.nearClipPlane) continue;
        PlacedWorldText entry;
        entry.label = label;
        entry.font = label->font ? label->font : FontAsset::Latin();
        if (!entry.font) continue;
        // A plain pointer into entry.font, which has to be kept for as long as the settings are
        // used.
        entry.settings.font = entry.font.get();
        entry.pixelsPerUnit = PixelsPerUnit(camera, at.z, screen.y);
        entry.settings.size = label->height;
        // A share of 0.1 on 1920 pixels allows 192 pixels: at 800 pixels per unit a 0.5 label
        // shrinks to 0.24.
        if (label->maxScreenShare > 0)
            entry.settings.size = std::min(label->height, label->maxScreenShare * screen.y / entry.pixelsPerUnit);
        entry.block = LayoutText(ParseRichText(label->text), entry.settings);
        const glm::vec2 half = glm::vec2(entry.block.width, entry.block.height) * entry.pixelsPerUnit * 0.5f;
        entry.box = {glm::vec2(at) - half, glm::vec2(at) + half};
        if (label->keepClear) {
            entry.shift = ShiftInside(entry.box, screen.x);
            // The box moves along with the shift, so stacking compares labels where they will
            // really stand.
            entry.box = {entry.box.min + glm::vec2(entry.shift, 0), entry.box.max + glm::vec2(entry.shift, 0)};
        }
        placed.push_back(std::move(entry));
    }
    StackClearLabels(placed);
    return placed;
}

}  // namespace hopline::platform
