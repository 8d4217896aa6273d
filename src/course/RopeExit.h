#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// Marks a trigger volume (usually at a rope's top) where a climbing racer lets go.
class RopeExit : public platform::Component {};

}  // namespace hopline
