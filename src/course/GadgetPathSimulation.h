#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/StaticState.h"

namespace hopline {

class PolePlatform;
class Rope;
class SlidePlatform;
class Swing;
class Trampoline;

// The course tool's movement simulation as the gadgets' path operations reach it: the simulation puts itself in
// the slot, and a gadget asked for its path while the slot is empty keeps the path it has.
class GadgetPathSimulation {
public:
    virtual ~GadgetPathSimulation() = default;
    virtual std::vector<glm::vec3> TrampolineSimulation(const glm::vec3& groundPosition,
                                                        const Trampoline& trampoline) = 0;
    virtual std::vector<glm::vec3> SliderSimulation(const glm::vec3& groundPosition, const SlidePlatform& slider) = 0;
    virtual std::vector<glm::vec3> RopeSimulation(const glm::vec3& jumpPosition, const Rope& rope) = 0;
    virtual std::vector<glm::vec3> PoleSimulation(const glm::vec3& jumpPosition, const PolePlatform& pole) = 0;
    virtual std::vector<glm::vec3> SwingSimulation(const glm::vec3& jumpPosition, const Swing& swing) = 0;
    // Puts the simulated racer back where it stood before the last run.
    virtual void ResetPlayer() = 0;

    // The slot, or a warning naming the gadget that asked when it is empty.
    static GadgetPathSimulation* For(const char* gadget);

    static inline platform::Instance<GadgetPathSimulation> instance;
};

}  // namespace hopline
