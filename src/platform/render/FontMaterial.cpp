#include "platform/render/FontMaterial.h"

namespace hopline::platform {
namespace {

// The underlay is a heavier copy of the title dropped down and a little to the right, like a printed shadow.
void Underlay(FontMaterial& material, const Color& color) {
    material.bold = true;
    material.underlayColor = color;
    material.underlayOffset = {0.03f, -0.07f};
    material.underlayDilate = 0.06f;
}

}  // namespace

std::shared_ptr<FontMaterial> FontMaterial::Create(FontLook look, std::string name) {
    auto material = std::make_shared<FontMaterial>();
    material->look = look;
    material->name = std::move(name);
    switch (look) {
        case FontLook::Default:
            break;
        case FontLook::BlackOutline:
            material->outlineColor = Color(0, 0, 0, 1);
            material->outlineWidth = 0.07f;
            break;
        case FontLook::TransparentOutline:
            // A soft dark rim that keeps light text readable over a bright course without a hard edge.
            material->outlineColor = Color(0, 0, 0, 0.35f);
            material->outlineWidth = 0.06f;
            break;
        case FontLook::Title:
            material->bold = true;
            material->outlineColor = Color32(40, 24, 70);
            material->outlineWidth = 0.05f;
            break;
        case FontLook::TitleUnderlay:
            Underlay(*material, Color32(120, 52, 8, 230));
            break;
        case FontLook::TitleUnderlayBlack:
            Underlay(*material, Color(0, 0, 0, 1));
            break;
        case FontLook::TitleUnderlayBlue:
            Underlay(*material, Color32(22, 70, 170));
            break;
    }
    return material;
}

}  // namespace hopline::platform
