#pragma once
#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

// A perspective (or orthographic) view from its object: it looks along the object's forward (+z).
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor = Color32(49, 77, 121);
    int depth = 0;  // cameras draw in rising depth

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // World point to pixel (x right, y up from the bottom edge) on a `size` screen; z is the view depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 size) const;

    static Camera* main();  // the first enabled camera tagged "MainCamera", else the first enabled one
};

}  // namespace hopline::platform
