/*
 * Translates between layer numbers and names by scanning one table, so an entry added there serves
 * both directions. Names must match exactly, including case and spaces.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <utility>

namespace hopline::platform {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 7> kNames{{
    {Layers::Default, "Default"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Racer, "Racer"},
    {Layers::Ground, "Ground"},
    {Layers::AITrigger, "AITrigger"},
    {Layers::ClimbEnd, "ClimbEnd"},
    {Layers::Rope, "Rope"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kNames)
        if (layerName == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, name] : kNames)
        if (number == layer) return name;
    // A layer without a name, such as 5, gives an empty view.
    return {};
}

}  // namespace hopline::platform
