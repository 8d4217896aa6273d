/*
 * Keeps named colours and floats in maps, while "_Color" and "_MainTex" lead to the public fields
 * color and mainTexture, so both ways in see the same value.
 */
#include "platform/render/Material.h"

namespace hopline::platform {

Material::Material(ShaderKind shader, std::string name) : shader(shader), name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const Color& color, std::string name) {
    auto material = std::make_shared<Material>(shader, std::move(name));
    material->color = color;
    return material;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    // The maps compare with std::less<>, so lookups take the string_view as it is; only a write
    // builds a string.
    _colors.insert_or_assign(std::string(property), value);
}

// An unset colour reads as opaque black; HasColor tells it apart from a black that was set.
Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    auto it = _colors.find(property);
    return it == _colors.end() ? Color(0, 0, 0, 1) : it->second;
}

bool Material::HasColor(std::string_view property) const {
    return property == "_Color" || _colors.find(property) != _colors.end();
}

void Material::SetFloat(std::string_view property, float value) {
    _floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Only the main texture is drawn; other slots are not kept rather than kept and ignored.
    if (property == "_MainTex") mainTexture = std::move(texture);
}

// Any name but "_MainTex" gives null, even after a SetTexture with that name.
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return property == "_MainTex" ? mainTexture : nullptr;
}

}  // namespace hopline::platform
