#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// Slides its children along +x and brings each back to the band's start when it runs off the end, so a speed
// area's chevrons keep streaming the way it pushes. Only looks: nothing of the race reads it.
class ScrollingChevrons : public platform::Component {
public:
    float speed = 2.5f;     // world units a second
    float halfBand = 1.5f;  // the band runs from -halfBand to +halfBand along the object's x

    void Update() override;
};

}  // namespace hopline
