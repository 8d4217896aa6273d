#include "app/SceneTable.h"

#include "app/AdsScene.h"
#include "app/FiguresScene.h"
#include "app/GameScene.h"
#include "app/TextScene.h"

namespace hopline {

const std::vector<NamedScene>& SceneTable::Scenes() {
    static const std::vector<NamedScene> scenes{
        {"game", BuildGameScene},
        // The whole game, looked at on one of its screens.
        {"menu", BuildGameScene},
        {"search", BuildGameScene},
        {"race", BuildGameScene},
        {"finish", BuildGameScene},
        {"standings", BuildGameScene},
        {"tournament", BuildGameScene},
        {"tournament-pairing", BuildGameScene},
        {"tournament-lost", BuildGameScene},
        // A cup entered: its bracket, or the pairing of its first match.
        {"cup", BuildGameScene},
        {"cup-search", BuildGameScene},
        {"records", BuildGameScene},
        {"daily", BuildGameScene},
        {"developer", BuildGameScene},
        {"store", BuildGameScene},
        {"store-dances", BuildGameScene},
        {"store-racers", BuildGameScene},
        {"store-specials", BuildGameScene},
        // A race paused by a keyboard's P or a pad's Start, its hints for that device.
        {"pause", BuildGameScene},
        {"pause-pad", BuildGameScene},
        {"figures", [](platform::Scene& scene, const Options&) { BuildFiguresScene(scene); }},
        {"text", BuildTextScene},
        // The promotion cards over the game.
        {"ads", BuildAdsScene},
        {"ads-rewarded", BuildAdsScene},
        {"ads-banner", BuildAdsScene},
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
