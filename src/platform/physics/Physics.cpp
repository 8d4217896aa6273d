#include "platform/physics/Physics.h"

#include "platform/physics/CollisionMatrix.h"

namespace hopline::platform {
namespace {
struct Settings {
    glm::vec3 gravity{0, -9.81f, 0};
    bool autoSimulation = true;
    bool queriesHitTriggers = true;
    CollisionMatrix matrix;
};
Settings g_settings;
}  // namespace

glm::vec3 Physics::gravity() { return g_settings.gravity; }
void Physics::SetGravity(const glm::vec3& gravity) { g_settings.gravity = gravity; }
bool Physics::autoSimulation() { return g_settings.autoSimulation; }
void Physics::SetAutoSimulation(bool on) { g_settings.autoSimulation = on; }
void Physics::Simulate(float) {}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { g_settings.matrix.SetIgnore(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !g_settings.matrix.Collides(a, b); }
bool Physics::queriesHitTriggers() { return g_settings.queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { g_settings.queriesHitTriggers = hit; }
bool Physics::Raycast(const glm::vec3&, const glm::vec3&, RaycastHit&, float, int, QueryTriggerInteraction) {
    return false;
}
bool Physics::Raycast(const glm::vec3&, const glm::vec3&, float, int, QueryTriggerInteraction) { return false; }
bool Physics::BoxCast(const glm::vec3&, const glm::vec3&, const glm::vec3&, RaycastHit&, const glm::quat&, float, int,
                      QueryTriggerInteraction) {
    return false;
}
std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3&, const glm::vec3&, float, int,
                                               QueryTriggerInteraction) {
    return {};
}

}  // namespace hopline::platform
