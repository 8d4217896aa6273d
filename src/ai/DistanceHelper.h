#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A course author's aid: how long a racer running at the standard speed needs between two points.
class DistanceHelper : public platform::Component {
public:
    // The standard running speed, in units per second.
    static constexpr float RunSpeed = 9.5f;

    platform::Ref<platform::GameObject> startPosition;
    platform::Ref<platform::GameObject> finishPosition;
    float speedMultiplier = 1;

    // Logs and answers the seconds along the ground plane (heights ignored); 0 without both points.
    float CalculateMoveTime() const;
};

}  // namespace hopline
