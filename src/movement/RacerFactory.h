#pragma once
#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "movement/RacerTuning.h"

namespace hopline::platform {
class AnimatorController;
class GameObject;
class Material;
class Scene;
class Transform;
}  // namespace hopline::platform

namespace hopline {

class Controller;
class IAIDriver;

// Builds a character model under `parent` for the model slot `characterIndex`, dressed in the racer's `body`
// material and driven by `controller`; returns the model object, which must carry an Animator. Without one the
// racer gets a bare model (an animator and no mesh), which is all a headless race needs.
using RacerModelBuilder = std::function<platform::GameObject*(
    platform::Scene& scene, platform::Transform* parent, int characterIndex, std::shared_ptr<platform::Material> body,
    std::shared_ptr<const platform::AnimatorController> controller)>;

// Adds a computer racer's driver to the racer object and returns it.
using RacerDriverMaker = std::function<IAIDriver*(platform::GameObject& racer)>;

// What makes one racer different from the next: its number (lane), its name, whether a computer drives it,
// and how its models look.
struct RacerSetup {
    std::string name = "Racer";
    // The racer's number in the scene: it picks the lane depth of the model.
    int index = 0;
    // Adds the AI driver, whose presence makes the racer a computer racer; none for the player's racer.
    RacerDriverMaker aiDriver;
    glm::vec3 position{0};
    RacerTuning tuning;
    // The animator controller every model uses; none leaves the animators without parameters.
    std::shared_ptr<const platform::AnimatorController> animator;
    // How many character models the racer carries; the list index is the character id.
    int characterCount = 1;
    RacerModelBuilder buildModel;
};

// The racer template: one racer object with its body, its movement components, the gadget controls, the
// character models with their marks and effects, the name label and the death effect, wired together and
// ready to run with or without a window.
class RacerFactory {
public:
    // The animator state that plays the scripted climb-over; leaving it hands the racer back to its body.
    static constexpr std::string_view MotionState = "Climb Over";

    static Controller* Create(platform::Scene& scene, const RacerSetup& setup);

    // The racer animator controller from its data file; an unreadable file is an error in the log and none.
    static std::shared_ptr<const platform::AnimatorController> LoadAnimator(const std::filesystem::path& file);
};

}  // namespace hopline
