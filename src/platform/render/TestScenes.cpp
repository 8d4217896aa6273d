/*
 * Builds a test scene by name. The names accepted here and those listed by TestSceneNames are
 * written separately, so a new scene must be added to both.
 */
#include "platform/render/TestScenes.h"

#include "platform/render/FiguresScene.h"
#include "platform/scene/Log.h"

namespace hopline::platform {

bool BuildTestScene(Scene& scene, std::string_view name) {
    if (name == "figures") {
        BuildFiguresScene(scene);
        return true;
    }
    Log::Warning("There is no test scene named \"{}\"", name);
    return false;
}

std::vector<std::string> TestSceneNames() { return {"figures"}; }

}  // namespace hopline::platform
