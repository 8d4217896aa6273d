#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// Marks a trigger volume (usually at a ladder's top) where a climbing racer lets go.
class LadderExit : public platform::Component {};

}  // namespace hopline
