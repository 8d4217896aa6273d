#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace hopline::platform {

class Camera;
class GameObject;
class Material;

// A backdrop that fills a camera's view whatever its aspect: a plane under the camera, drawn before
// everything else with a Gradient material (see Material for its colour properties). A camera whose lens
// widens at run time names the widest field of view it takes, so the plane still fills it.
class GradientBackground {
public:
    static GameObject* Attach(Camera& camera, std::shared_ptr<Material> material, float widestFieldOfView = 0);
    // A gradient material from the four colours, top to bottom.
    static std::shared_ptr<Material> CreateMaterial(const glm::vec4& overTop, const glm::vec4& top,
                                                    const glm::vec4& bottom, const glm::vec4& belowBottom);
};

}  // namespace hopline::platform
