#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {

glm::mat4 Camera::ViewMatrix() const {
    // The world is drawn with x to the right, y up and z into the screen; GL's view looks down −z, so the
    // camera's forward is flipped into it.
    const glm::mat4 world =
        glm::translate(glm::mat4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 size) const {
    const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = ProjectionMatrix(aspect) * view;
    const glm::vec2 ndc = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(clip);
    return {(ndc + 1.0f) * 0.5f * size, -view.z};
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace hopline::platform
