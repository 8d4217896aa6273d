#include "course/CourseLooks.h"

#include <map>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

using platform::Color32;
using platform::Material;
using platform::ShaderKind;

std::shared_ptr<Material> Make(const platform::Color& color, const char* name) {
    return Material::Create(ShaderKind::Lit, color, name);
}

}  // namespace

std::shared_ptr<platform::Material> CourseLooks::Surface(SurfaceLook look) {
    static const auto ground = Make(Color32(120, 200, 90), "Ground");
    static const auto side = Make(Color32(150, 115, 85), "Side");
    return look == SurfaceLook::Ground ? ground : side;
}

std::shared_ptr<platform::Material> CourseLooks::Element(std::string_view type) {
    static const std::map<std::string, std::shared_ptr<Material>, std::less<>> looks{
        {"Trampoline", Make(Color32(240, 70, 110), "Trampoline")},
        {"Ramp", Make(Color32(235, 125, 65), "Ramp")},
        {"SlidePlatform", Make(Color32(90, 190, 240), "SlidePlatform")},
        {"FlipPlatform", Make(Color32(170, 110, 230), "FlipPlatform")},
        {"ForceArea", Make(Color32(255, 140, 40), "ForceArea")},
        {"SpeedArea", Make(Color32(250, 230, 60), "SpeedArea")},
        {"Teleport", Make(Color32(80, 230, 210), "Teleport")},
        {"BreakForce", Make(Color32(230, 60, 50), "BreakForce")},
    };
    auto it = looks.find(type);
    return it == looks.end() ? nullptr : it->second;
}

std::shared_ptr<platform::Material> CourseLooks::Finish() {
    static const auto finish = [] {
        auto m = Make(platform::Color(1), "Finish");
        m->mainTexture = platform::Texture::Stripes(platform::Color(1), Color32(30, 30, 30), 4, "FinishStripes");
        return m;
    }();
    return finish;
}

std::shared_ptr<platform::Material> CourseLooks::Prop(const glm::vec4& color) { return Make(color, "Prop"); }

}  // namespace hopline
