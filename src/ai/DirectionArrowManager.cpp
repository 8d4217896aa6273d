#include "ai/DirectionArrowManager.h"

#include "ai/DirectionArrow.h"
#include "course/CourseDefinition.h"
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
    for (std::size_t i = 0; i < course.arrows.size(); ++i) {
        auto* arrow =
            Child(*holder, "Arrow " + std::to_string(i), course.arrows[i].position)->AddComponent<DirectionArrow>();
        arrow->direction = course.arrows[i].direction;
        manager->arrows.push_back(arrow);
    }
}

void DirectionArrowManager::Start() {
    // The colour is only shown.
    _colour = platform::Random::Looks().Range(0, 2);
    if (!sprites) return;
    const ArrowSet& set = _colour == 0   ? sprites->greenArrows()
                          : _colour == 1 ? sprites->blueArrows()
                                         : sprites->redArrows();
    for (DirectionArrow* arrow : arrows) {
        const auto index = static_cast<std::size_t>(arrow->direction);
        if (index < set.size()) arrow->SetArrowSprite(set[index]);
    }
}

}  // namespace hopline
