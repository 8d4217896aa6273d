/*
 * Builds a course copy's arrow signs and later colours them. AddTo creates a holder, one child per
 * authored arrow and a single shared material, and records them in the manager. Start then draws
 * one colour, applies it to the shared material and, if the theme's pictures are registered, hands
 * each arrow the sprite for its direction. Start relies on the material and arrow list that AddTo
 * filled.
 */
#include "ai/DirectionArrowManager.h"

#include "ai/DirectionArrow.h"
#include "ai/DirectionArrowSign.h"
#include "course/CourseDefinition.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

platform::GameObject* Child(platform::GameObject& parent, const std::string& name, const glm::vec3& position) {
    platform::GameObject* object = parent.scene()->CreateGameObject(name, parent.transform());
    object->transform()->SetPosition(position);
    return object;
}

}  // namespace

void DirectionArrowManager::AddTo(platform::GameObject& courseRoot, const CourseDefinition& course) {
    if (course.arrows.empty()) return;
    platform::GameObject* holder = Child(courseRoot, "Arrows", courseRoot.transform()->position());
    auto* manager = holder->AddComponent<DirectionArrowManager>();
    // One material per course copy, so its arrows take the copy's colour together.
    manager->_material =
        platform::Material::Create(platform::ShaderKind::Unlit, DirectionArrowSign::Colour(0), "Direction Arrow");
    for (std::size_t i = 0; i < course.arrows.size(); ++i) {
        platform::GameObject* object = Child(*holder, "Arrow " + std::to_string(i), course.arrows[i].position);
        auto* arrow = object->AddComponent<DirectionArrow>();
        // Set before Build, which turns the sign by it; Start later uses the same value as the
        // sprite index.
        arrow->direction = course.arrows[i].direction;
        DirectionArrowSign::Build(*object, arrow->direction, manager->_material);
        manager->arrows.push_back(arrow);
    }
}

void DirectionArrowManager::Start() {
    // The colour is only shown.
    _colour = platform::Random::Looks().Range(0, 2);
    if (_material) _material->color = DirectionArrowSign::Colour(_colour);
    if (!sprites) return;
    const ArrowSet& set = _colour == 0   ? sprites->greenArrows()
                          : _colour == 1 ? sprites->blueArrows()
                                         : sprites->redArrows();
    for (DirectionArrow* arrow : arrows) {
        const auto index = static_cast<std::size_t>(arrow->direction);
        // A set may hold fewer sprites than there are directions: with six sprites, an arrow of
        // direction 6 is skipped and keeps its built look.
        if (index < set.size()) arrow->SetArrowSprite(set[index]);
    }
}

}  // namespace hopline
