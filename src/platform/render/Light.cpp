/*
 * Looks up the current scene's first enabled light, giving null without a scene or such a light.
 */
#include "platform/render/Light.h"

#include "platform/scene/Scene.h"

namespace hopline::platform {

Light* Light::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (Light* light : scene->FindObjectsOfType<Light>())
        if (light->enabled()) return light;
    return nullptr;
}

}  // namespace hopline::platform
