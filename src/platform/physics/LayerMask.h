#pragma once
#include <initializer_list>
#include <string_view>

namespace hopline::platform {

// The physics layers every scene object sits on (GameObject::SetLayer) and bit masks of them for queries.
// Numbers 0..31; the project's fixed ones are named here so the game and the course data agree on them.
namespace Layers {
inline constexpr int Default = 0;
// Ignored by queries that pass DefaultRaycastLayers, and by the overlap tests that leave layer 2 out.
inline constexpr int IgnoreRaycast = 2;
// Every racer body. Racers never collide with one another (see CollisionMatrix) but meet everything else.
inline constexpr int Racer = 8;
// Course geometry a racer stands on or climbs: the usual content of a ground mask.
inline constexpr int Ground = 9;
// The author's AI trigger volumes (TriggerInfo); only the AI driver reacts to them.
inline constexpr int AITrigger = 11;
// The end markers of scripted climbs: racer bodies pass them without a contact (see CollisionMatrix), so a body
// that lands in one after its climb does not start the climb again; the climb's own watch finds them by overlap.
inline constexpr int ClimbEnd = 12;
// The segments of a rope: triggers only a racer's own components hear, so they meet racers and nothing else (see
// CollisionMatrix); otherwise every segment is tested against its neighbours and the rope's exits each step.
inline constexpr int Rope = 13;
inline constexpr int Count = 32;
}  // namespace Layers

// Helpers for the int masks the queries take: bit n set = layer n included.
class LayerMask {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << Layers::IgnoreRaycast);

    static constexpr int Of(int layer) { return layer >= 0 && layer < Layers::Count ? 1 << layer : 0; }
    static constexpr int Of(std::initializer_list<int> layers) {
        int mask = 0;
        for (int layer : layers) mask |= Of(layer);
        return mask;
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
    // Every layer except the given one, e.g. Except(Layers::IgnoreRaycast) for the overlap tests.
    static constexpr int Except(int layer) { return ~Of(layer); }
    // The project's layer names ("Default", "Ignore Raycast", "Racer", "Ground", "AITrigger", "ClimbEnd");
    // -1 if unknown.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
};

}  // namespace hopline::platform
