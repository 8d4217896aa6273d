#pragma once

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// Adds the desktop's analytics, house promotions and reminders to the game's scene, each as the player's
// settings and the command line allow. The preferences store must be open.
void AddGameServices(platform::Scene& scene, const Options& options);

}  // namespace hopline
