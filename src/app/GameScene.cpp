#include "app/GameScene.h"

#include "app/Options.h"
#include "platform/scene/Scene.h"

namespace hopline {

void BuildGameScene(platform::Scene&, const Options&) {}

}  // namespace hopline
