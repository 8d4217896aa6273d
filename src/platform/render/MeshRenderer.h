#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace hopline::platform {

class Material;
class Mesh;

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
    // Drawn before everything else, without depth: the background planes.
    bool background = false;
    // Never moves nor changes its mesh: drawn merged with the other still renderers of its material.
    bool isStatic = false;
};

}  // namespace hopline::platform
