#pragma once
#include <glm/glm.hpp>

#include "platform/physics/CollisionMatrix.h"

namespace hopline::platform {

// The settings of one physics world. Each scene's world starts from these defaults, so a test or a race never
// inherits the last scene's gravity or layer matrix.
struct PhysicsSettings {
    glm::vec3 gravity{0, -9.81f, 0};  // acts on bodies with useGravity()
    bool autoSimulation = true;       // step once per fixed step of the frame loop
    bool queriesHitTriggers = true;   // what QueryTriggerInteraction::UseGlobal means
    CollisionMatrix collisionMatrix;
};

}  // namespace hopline::platform
