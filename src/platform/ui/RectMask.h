#pragma once
#include "platform/scene/Component.h"

namespace hopline::platform {

// Clips its children's drawing and presses to its rectangle (a scroll list's viewport).
class RectMask : public Component {};

}  // namespace hopline::platform
