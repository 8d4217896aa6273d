#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"

namespace hopline::platform {

// The start and end of a manager that is alone in its scene (`GameManager::Instance`, ...).
class SceneSingleton {
public:
    // On waking: the first copy becomes the instance; a later copy destroys its own object and answers false.
    template <class T>
    static bool Claim(Instance<T>& instance, T* self) {
        if (instance && instance.Get() != self) {
            self->scene()->Destroy(self->gameObject());
            return false;
        }
        instance = self;
        return true;
    }

    // On destruction: the instance is cleared only by the copy it names.
    template <class T>
    static void Release(Instance<T>& instance, T* self) {
        if (instance.Get() == self) instance = nullptr;
    }
};

}  // namespace hopline::platform
