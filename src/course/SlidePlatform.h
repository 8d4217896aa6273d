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
    // Authoring aid: the point on the slide's surface `enterRange` of the way from its start to its end, where
    // the simulated racer enters; (0, 0, 0) and simulationEnabled false when there is none.
    glm::vec3 GetEnterPosition();
    // Authoring aid: the simulated run from the entry point down the slide and off it; kept empty without an entry.
    void CalculateJumpPath();
    void ResetPath() { jumpPath.clear(); }
};

}  // namespace hopline
