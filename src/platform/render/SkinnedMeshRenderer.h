#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {

class Material;
class MeshRenderer;

// The body of a figure: the parts drawn with the body material (torso and sleeves, whose main texture is the
// t-shirt). Setting the material dresses every part at once.
class SkinnedMeshRenderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    void AddPart(MeshRenderer* part);
    int partCount() const { return static_cast<int>(_parts.size()); }

private:
    std::shared_ptr<Material> _material;
    std::vector<Ref<MeshRenderer>> _parts;
};

}  // namespace hopline::platform
