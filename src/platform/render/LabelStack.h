#pragma once
#include <vector>

#include "platform/render/Rect.h"

namespace hopline::platform {

// Keeps labels on screen apart: a label whose box would overlap one already placed moves up above it, so a pack
// of names reads as a column instead of one smear. Lower labels are placed first, so each stays as near its
// anchor as the labels beneath it allow.
class LabelStack {
public:
    // Screen boxes (y up) in, how far up each one moves out, in the same order and units.
    static std::vector<float> Lift(const std::vector<Rect>& boxes, float gap);
    static bool Overlap(const Rect& a, const Rect& b);
};

}  // namespace hopline::platform
