#pragma once
#include <memory>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

class Material;
class Scene;

// What a backdrop is drawn from: the span of world it covers along x, the height of the land behind the course
// (a little under the course's lowest top, so the course stands out against it), and the colours of its layers.
struct SceneryLook {
    float fromX = -150;
    float toX = 400;
    float landY = -2;
    Color farHills = Color32(150, 196, 205);
    Color nearHills = Color32(118, 184, 120);
    Color land = Color32(104, 170, 96);
    Color clouds = Color32(255, 255, 255);
};

// The world behind a course: land that runs off to the horizon, two rows of rounded hills on it far behind the
// course, so the scenery slides past slower than the course and gives the picture depth, and clouds above. No collider:
// only looks, placed from the looks stream. The root carries this component; a theme recolours the layers through its
// materials.
class SceneryBackdrop : public Component {
public:
    std::shared_ptr<Material> farHills;
    std::shared_ptr<Material> nearHills;
    std::shared_ptr<Material> land;
    std::shared_ptr<Material> clouds;

    static SceneryBackdrop* Build(Scene& scene, const SceneryLook& look);
};

}  // namespace hopline::platform
