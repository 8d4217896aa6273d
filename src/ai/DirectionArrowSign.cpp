/*
 * Assembles an arrow from three box-shaped bars under one "Sign" child: a shaft along +x and two
 * slanted head bars, all in the caller's material. Build places the bars as if the arrow pointed
 * along +x and turns the whole sign, so their offsets do not depend on the direction.
 */
#include "ai/DirectionArrowSign.h"

#include <array>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// World units: long enough to read from the camera, thin enough not to hide the course.
constexpr float kShaftLength = 1.6f;
constexpr float kThickness = 0.35f;
constexpr float kHeadLength = 0.9f;

void AddBar(platform::GameObject& sign, const std::shared_ptr<platform::Material>& material, const glm::vec3& at,
            float length, float angle) {
    platform::GameObject* bar = sign.scene()->CreateGameObject("Bar", sign.transform());
    bar->transform()->SetLocalPosition(at);
    bar->transform()->SetLocalEulerAngles({0, 0, angle});
    auto* renderer =
        bar->AddComponent<platform::MeshRenderer>(platform::Mesh::Box({length, kThickness, kThickness}), material);
    renderer->castShadows = false;
}

}  // namespace

void DirectionArrowSign::Build(platform::GameObject& arrow, ArrowDirection direction,
                               const std::shared_ptr<platform::Material>& material) {
    platform::GameObject* sign = arrow.scene()->CreateGameObject("Sign", arrow.transform());
    // Each direction step is an eighth of a turn: a value of 2 gives 90 degrees, straight up.
    sign->transform()->SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(direction)});
    AddBar(*sign, material, {0, 0, 0}, kShaftLength, 0);
    // The two halves of the head meet at the shaft's tip.
    const float tip = kShaftLength / 2;
    // A bar is placed by its centre, so this is half its length projected on each axis at 45
    // degrees: 0.45 * 0.7071 is about 0.32. The centres lie at x 0.48, and both inner ends meet at
    // 0.8.
    const float reach = kHeadLength / 2 * 0.7071f;
    AddBar(*sign, material, {tip - reach, reach, 0}, kHeadLength, -45);
    AddBar(*sign, material, {tip - reach, -reach, 0}, kHeadLength, 45);
}

glm::vec4 DirectionArrowSign::Colour(int set) {
    static constexpr std::array<glm::vec4, 3> colours{glm::vec4{0.2f, 0.8f, 0.3f, 1}, glm::vec4{0.2f, 0.5f, 0.95f, 1},
                                                      glm::vec4{0.9f, 0.25f, 0.25f, 1}};
    // The remainder keeps the index inside the table: set 4 gives blue.
    return colours[static_cast<std::size_t>(set) % colours.size()];
}

}  // namespace hopline
