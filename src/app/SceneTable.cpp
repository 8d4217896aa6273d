#include "app/SceneTable.h"

#include "app/FiguresScene.h"
#include "app/GameScene.h"
#include "app/TextScene.h"

namespace hopline {

const std::vector<NamedScene>& SceneTable::Scenes() {
    static const std::vector<NamedScene> scenes{
        {"game", BuildGameScene},
        {"figures", [](platform::Scene& scene, const Options&) { BuildFiguresScene(scene); }},
        {"text", BuildTextScene},
    };
    return scenes;
}

const NamedScene* SceneTable::Find(std::string_view name) {
    for (const NamedScene& scene : Scenes())
        if (scene.name == name) return &scene;
    return nullptr;
}

std::string SceneTable::Names() {
    std::string names;
    for (const NamedScene& scene : Scenes()) {
        if (!names.empty()) names += ", ";
        names += scene.name;
    }
    return names;
}

}  // namespace hopline
