/*
 * Hangs a gradient plane in front of a camera, sized from the lens so that it covers the view.
 * CreateMaterial makes a material that can be passed to Attach. The size is computed once, at
 * Attach, and the camera must already belong to a scene.
 */
#include "platform/render/GradientBackground.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {

GameObject* GradientBackground::Attach(Camera& camera, std::shared_ptr<Material> material, float widestFieldOfView) {
    // Close to the far plane, and wide enough for a landscape window as well as a portrait one.
    const float distance = camera.farClipPlane * 0.9f;
    // The default of 0 leaves the camera's own field of view in charge.
    const float fieldOfView = std::max(camera.fieldOfView, widestFieldOfView);
    // In perspective this is the height visible at that distance: 90 units away at 60 degrees
    // gives about 104.
    const float height =
        camera.orthographic ? camera.orthographicSize * 2 : 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
    GameObject* plane = camera.scene()->CreateGameObject("Background", camera.transform());
    plane->transform()->SetLocalPosition({0, 0, distance});
    // The 2 percent of extra height hides the edges, and a width of 3.5 heights covers windows up
    // to that aspect.
    auto* renderer =
        plane->AddComponent<MeshRenderer>(Mesh::Plane({height * 3.5f, height * 1.02f}), std::move(material));
    // The plane is scenery only, so it neither throws nor takes shadows.
    renderer->background = true;
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    return plane;
}

std::shared_ptr<Material> GradientBackground::CreateMaterial(const glm::vec4& overTop, const glm::vec4& top,
                                                             const glm::vec4& bottom, const glm::vec4& belowBottom) {
    auto material = std::make_shared<Material>(ShaderKind::Gradient, "Background");
    material->SetColor("_OverTopColor", overTop);
    material->SetColor("_GradientTopColor", top);
    material->SetColor("_GradientBottomColor", bottom);
    material->SetColor("_BelowBottomColor", belowBottom);
    material->castShadows = false;
    return material;
}

}  // namespace hopline::platform
