/*
 * Holds the fixed tables of figure looks that FigureBuilder turns into models. The lists are built
 * on first use and kept, so the references handed out stay valid. All joins copies of the other
 * two, and FigureStage uses a place in it as the character id.
 */
#include "presentation/FigureDesign.h"

namespace hopline {
namespace {

using platform::Color;
using platform::Color32;

FigureDesign Design(std::string name, float height, float girth, float headSize, Color skin, Color hair,
                    HairStyle style, Color trousers, Color shoes, bool boxyHead = false) {
    FigureDesign d;
    d.name = std::move(name);
    d.height = height;
    d.girth = girth;
    d.headSize = headSize;
    d.skin = skin;
    d.hair = hair;
    d.hairStyle = style;
    d.trousers = trousers;
    d.shoes = shoes;
    d.boxyHead = boxyHead;
    return d;
}

}  // namespace

// The order carries meaning: Max, Zoe, Kai and Rio are ids 0 to 3, and Robot and Astronaut follow
// as 4 and 5. Adding a standard figure would shift the ids of the special ones.
const std::vector<FigureDesign>& FigureDesign::Standard() {
    static const std::vector<FigureDesign> designs = {
        Design("Max", 1.0f, 1.0f, 1.0f, Color32(241, 194, 150), Color32(70, 45, 30), HairStyle::Short,
               Color32(38, 52, 92), Color32(235, 235, 235)),
        Design("Zoe", 0.94f, 0.9f, 1.05f, Color32(198, 134, 92), Color32(24, 20, 22), HairStyle::Long,
               Color32(60, 60, 66), Color32(220, 60, 70)),
        Design("Kai", 1.04f, 0.95f, 0.97f, Color32(255, 219, 180), Color32(250, 196, 60), HairStyle::Spiky,
               Color32(86, 110, 60), Color32(40, 40, 44)),
        Design("Rio", 0.98f, 1.12f, 1.0f, Color32(140, 90, 60), Color32(225, 50, 50), HairStyle::Cap,
               Color32(44, 46, 58), Color32(250, 250, 250)),
    };
    return designs;
}

const std::vector<FigureDesign>& FigureDesign::Special() {
    static const std::vector<FigureDesign> designs = {
        Design("Robot", 1.02f, 1.1f, 1.0f, Color32(170, 180, 195), Color32(255, 200, 40), HairStyle::None,
               Color32(110, 118, 130), Color32(60, 64, 72), true),
        Design("Astronaut", 1.0f, 1.15f, 1.1f, Color32(241, 194, 150), Color32(245, 245, 250), HairStyle::Helmet,
               Color32(235, 235, 240), Color32(120, 120, 130)),
    };
    return designs;
}

const std::vector<FigureDesign>& FigureDesign::All() {
    static const std::vector<FigureDesign> designs = [] {
        std::vector<FigureDesign> all = Standard();
        // Special returns a reference to one static list, so both iterators belong to the same
        // vector; returning by value would break this.
        all.insert(all.end(), Special().begin(), Special().end());
        return all;
    }();
    return designs;
}

}  // namespace hopline
