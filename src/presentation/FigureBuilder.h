#pragma once
#include <memory>

namespace hopline {

namespace platform {
class AnimatorController;
class GameObject;
class Material;
class Scene;
class Transform;
}  // namespace platform
struct FigureDesign;

// Builds a procedural humanoid from primitives under `parent`: the model object carries an Animator with
// `controller` and a SkinnedMeshRenderer dressed in `body`; the joints are children named by JointName.
// The model stands with its feet at its origin and faces +z; a yaw of 90 turns it to +x.
class FigureBuilder {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::Transform* parent, const FigureDesign& design,
                                       std::shared_ptr<platform::Material> body,
                                       std::shared_ptr<const platform::AnimatorController> controller);
};

}  // namespace hopline
