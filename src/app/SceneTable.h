#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// A scene the command line builds by name (--scene NAME).
struct NamedScene {
    std::string_view name;
    void (*build)(platform::Scene& scene, const Options& options);
};

// Every scene --scene can name, the game first; a new scene is one more row of the table.
class SceneTable {
public:
    static const std::vector<NamedScene>& Scenes();
    // Null when no scene has that name.
    static const NamedScene* Find(std::string_view name);
    // "game, figures, text": the names as an error message lists them.
    static std::string Names();
};

}  // namespace hopline
