#pragma once

namespace hopline::platform {
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

// Stacks the middle of the finish screen from its button row up (the records, then the pass offer with its glow)
// and fits the standings between that stack and the season bar, centred, shrunk when their rows do not fit: no
// part covers another at any window shape. Parts that are hidden take no room; every part is a child of the screen.
class FinishLayout {
public:
    // The room kept between two parts, in canvas units.
    static constexpr float Gap = 16;

    platform::RectTransform* seasonBar = nullptr;
    platform::RectTransform* standings = nullptr;
    platform::RectTransform* passOffer = nullptr;
    platform::RectTransform* passGlow = nullptr;
    platform::RectTransform* records = nullptr;
    platform::RectTransform* buttonRow = nullptr;

    void Apply() const;

private:
    // Moves the part (and the one that goes with it) up or down so its bottom stands at `bottom`; its new top.
    static float StandOn(platform::RectTransform* part, platform::RectTransform* companion, float bottom);
    void FitStandings(float bottom, float top) const;
};

}  // namespace hopline
