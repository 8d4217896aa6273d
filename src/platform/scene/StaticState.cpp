#include "platform/scene/StaticState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hopline::platform {
namespace {

std::vector<std::pair<const void*, std::function<void()>>>& Resets() {
    static std::vector<std::pair<const void*, std::function<void()>>> resets;
    return resets;
}

}  // namespace

void StaticState::Register(const void* owner, std::function<void()> reset) {
    Resets().emplace_back(owner, std::move(reset));
}

void StaticState::Unregister(const void* owner) {
    auto& resets = Resets();
    std::erase_if(resets, [owner](const auto& entry) { return entry.first == owner; });
}

void StaticState::ResetAll() {
    // A reset may destroy a manager that unregisters something else, so walk a copy.
    auto resets = Resets();
    for (auto& [owner, reset] : resets) reset();
}

}  // namespace hopline::platform
