#include "app/TextScene.h"

#include "app/Options.h"
#include "platform/scene/Scene.h"

namespace hopline {

void BuildTextScene(platform::Scene&, const Options&) {}

}  // namespace hopline
