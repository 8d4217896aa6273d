/*
 * Moves the children by frame time, so their pace does not depend on the frame rate.
 */
#include "course/ScrollingChevrons.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace hopline {

void ScrollingChevrons::Update() {
    const float step = speed * platform::Time::deltaTime();
    for (platform::Transform* chevron : transform()->children()) {
        glm::vec3 at = chevron->localPosition();
        at.x += step;
        // Subtracting the band's length keeps the overshoot, and so the spacing: with halfBand
        // 1.5, 1.6 becomes -1.4.
        if (at.x > halfBand) at.x -= 2 * halfBand;
        chevron->SetLocalPosition(at);
    }
}

}  // namespace hopline
