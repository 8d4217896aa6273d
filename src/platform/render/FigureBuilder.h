#pragma once
#include <memory>

namespace hopline::platform {

class AnimatorController;
class GameObject;
class Material;
class Scene;
class Transform;
struct FigureDesign;

// Builds a procedural humanoid from primitives under `parent`: the model object carries an Animator with
// `controller` and a SkinnedMeshRenderer dressed in `body`; the joints are children named by JointName.
// The model stands with its feet at its origin and faces +z; a yaw of 90 turns it to +x.
class FigureBuilder {
public:
    static GameObject* Build(Scene& scene, Transform* parent, const FigureDesign& design,
                             std::shared_ptr<Material> body, std::shared_ptr<const AnimatorController> controller);
};

}  // namespace hopline::platform
