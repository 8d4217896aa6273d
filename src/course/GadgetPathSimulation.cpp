/*
 * Looks up the shared simulation slot; callers must handle the null returned when it is empty.
 */
#include "course/GadgetPathSimulation.h"

#include "platform/scene/Log.h"

namespace hopline {

GadgetPathSimulation* GadgetPathSimulation::For(const char* gadget) {
    if (!instance) platform::Log::Warning("{}: no movement simulation in the scene; its path is kept", gadget);
    return instance;
}

}  // namespace hopline
