/*
 * Holds the palette a course is drawn with and hands out lit materials by surface, element type,
 * gadget type or coin type. Except for props, the materials sit in function-local statics: the
 * first call builds them and later calls return the same shared pointers, so a change to one shows
 * on everything drawn with it. The type lookups give null for a name they do not list, which
 * callers must expect.
 */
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
    // Both materials are made on the first call, whichever look is asked for; any look other than
    // Ground gets the side colour.
    static const auto ground = Make(Color32(120, 200, 90), "Ground");
    static const auto side = Make(Color32(150, 115, 85), "Side");
    return look == SurfaceLook::Ground ? ground : side;
}

std::shared_ptr<platform::Material> CourseLooks::Element(std::string_view type) {
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a std::string for each lookup.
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

std::shared_ptr<platform::Material> CourseLooks::Gadget(std::string_view type) {
    // The key is the gadget type looked up; the second name only labels the material, so Swing
    // yields a material called SwingBar.
    static const std::map<std::string, std::shared_ptr<Material>, std::less<>> looks{
        {"Swing", Make(Color32(70, 70, 80), "SwingBar")},
        {"SwingRotate", Make(Color32(230, 90, 60), "SwingArm")},
        {"Zipline", Make(Color32(40, 40, 45), "ZiplineCable")},
        {"LadderPlatform", Make(Color32(200, 150, 70), "LadderRail")},
        {"PolePlatform", Make(Color32(225, 60, 50), "FirePole")},
        {"DancePole", Make(Color32(215, 215, 225), "DancePole")},
        {"Rope", Make(Color32(190, 150, 90), "Rope")},
        {"AirBootsPlatform", Make(Color32(60, 120, 240), "AirBootsPad")},
    };
    auto it = looks.find(type);
    return it == looks.end() ? nullptr : it->second;
}

std::shared_ptr<platform::Material> CourseLooks::CoinLook(int type) {
    static const std::shared_ptr<Material> looks[] = {Make(Color32(255, 205, 40), "Coin1"),
                                                      Make(Color32(255, 160, 30), "Coin2"),
                                                      Make(Color32(250, 235, 120), "Coin3")};
    // A type outside 0 to 2 falls back to the first shade: both -1 and 5 give Coin1.
    return looks[type < 0 || type > 2 ? 0 : type];
}

std::shared_ptr<platform::Material> CourseLooks::Finish() {
    // The lambda runs once, so the stripe texture is in place before the material is first handed
    // out.
    static const auto finish = [] {
        auto m = Make(platform::Color(1), "Finish");
        m->mainTexture = platform::Texture::Stripes(platform::Color(1), Color32(30, 30, 30), 4, "FinishStripes");
        return m;
    }();
    return finish;
}

// Nothing is kept here: each call makes a new material, even for a colour used before.
std::shared_ptr<platform::Material> CourseLooks::Prop(const glm::vec4& color) { return Make(color, "Prop"); }

}  // namespace hopline
