#pragma once
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace hopline {

enum class HairStyle { None, Short, Spiky, Long, Cap, Helmet };

// What makes one character model look like itself: proportions and the colours that are not the t-shirt.
struct FigureDesign {
    std::string name;
    float height = 1.0f;  // scale of the whole figure, 1 is about 1.8 units tall
    float girth = 1.0f;   // width of torso and limbs
    float headSize = 1.0f;
    platform::Color skin = platform::Color32(241, 194, 150);
    platform::Color hair = platform::Color32(60, 40, 30);
    HairStyle hairStyle = HairStyle::Short;
    platform::Color trousers = platform::Color32(40, 50, 80);
    platform::Color shoes = platform::Color32(30, 30, 30);
    bool boxyHead = false;  // a robot-like head

    // The four standard characters, then the special ones.
    static const std::vector<FigureDesign>& Standard();
    static const std::vector<FigureDesign>& Special();
    // The standard characters, then the special ones: a racer's character id is its place in this list.
    static const std::vector<FigureDesign>& All();
};

}  // namespace hopline
