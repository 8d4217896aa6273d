#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Rigidbody;
}

namespace hopline {

class Rope;

// Builds a hanging rope on its first frame: jointed segments from one unit below its "rope_platform" anchor down
// to its end point, the top one fixed, each with the template rope's settings, set swinging by a push.
class RopeSpawn : public platform::Component {
public:
    float ropeDistance = 0;
    platform::Ref<platform::GameObject> ropeFinishPosition;
    // The segment template: a capsule of this half length (its y scale) and this base drag.
    float segmentScale = 0.5f;
    float segmentDrag = 3;
    std::vector<platform::Ref<platform::Rigidbody>> rigids;
    glm::vec3 startPosition{0};
    platform::Ref<Rope> rope;

    void Start() override;

    Rope* GetClosestRopePart(const glm::vec3& playerPosition) const;
    glm::vec3 GetStartPosition() const;
    glm::vec3 GetFinishPosition() const;
    void Spawn();
    void CreateRopeScrits();
    void SetRopeDrags();

private:
    platform::Rigidbody* MakeSegment(int index);
};

}  // namespace hopline
