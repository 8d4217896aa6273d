#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color.h"

namespace hopline::platform {

class Texture;

// How a material is drawn: lit by the sun, flat, or the vertical background gradient.
enum class ShaderKind { Lit, Unlit, Gradient };

// The look of a surface: a colour, a main texture ("_MainTex"), and named colour and float properties.
// The gradient background reads "_OverTopColor", "_GradientTopColor", "_GradientBottomColor" and
// "_BelowBottomColor" (above the band, the band's two ends, below it) and the floats "_GradientTop" and
// "_GradientBottom" (the band's edges in the surface's v, 0.75 and 0.25 unless set).
// Materials are shared by the renderers that use them; changing one changes them all.
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});
    static std::shared_ptr<Material> Create(ShaderKind shader, const Color& color, std::string name = {});

    ShaderKind shader;
    std::string name;
    Color color{1};
    std::shared_ptr<Texture> mainTexture;
    bool castShadows = true;

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace hopline::platform
