#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A solid slide: a racer on its top runs in its exit direction at a changed speed.
class SlidePlatform : public PlatformBase {
public:
    float slideSpeedPower = 1;
    // Scale the factor by where the racer enters.
    bool useDistancePower = false;
    float distancePower = 1;
    // Authoring aids: where along the slide the simulated racer enters, its predicted path off the slide, and
    // whether an entry point was found.
    float enterRange = 0.5f;
    std::vector<glm::vec3> jumpPath;
    platform::Ref<platform::GameObject> distanceStartTransform;
    platform::Ref<platform::GameObject> distanceFinishTransform;
    bool simulationEnabled = false;

    // The speed factor for a racer entering at playerPosition: full at the start, falling towards the end.
    float GetSlidePower(const glm::vec3& playerPosition) const;
    void ResetPath() { jumpPath.clear(); }
};

}  // namespace hopline
