#pragma once
#include <memory>
#include <string_view>

#include "course/CourseDefinition.h"

namespace hopline::platform {
class Material;
}

namespace hopline {

// The colours a course is drawn in: walkable tops, wall sides, each element type, the finish line and props.
// Materials are shared by every copy of every course, so a theme can recolour them all at once.
class CourseLooks {
public:
    static std::shared_ptr<platform::Material> Surface(SurfaceLook look);
    // The look of an element type; none for the volumes that are not drawn (markers, direction checks).
    static std::shared_ptr<platform::Material> Element(std::string_view type);
    static std::shared_ptr<platform::Material> Finish();
    // The gadgets' own parts: bars, cables, ropes, poles, ladder rails, pads; none for a type that has no look.
    static std::shared_ptr<platform::Material> Gadget(std::string_view type);
    // The coins' gold, a shade per coin type (0..2).
    static std::shared_ptr<platform::Material> CoinLook(int type);
    static std::shared_ptr<platform::Material> Prop(const glm::vec4& color);
};

}  // namespace hopline
