/*
 * Draws the UI's icons from formulas at run time and keeps each finished sprite. Get looks in its
 * cache and otherwise has Draw find the design by name. A design is a list of layers, each a
 * signed distance function with a colour, and Paint evaluates them for every pixel from the first
 * layer to the last. Shapes combine by arithmetic: min joins two, max keeps their overlap,
 * subtracting a number grows one, and fabs(d) - w turns an outline into a band 2w wide.
 */
#include "ui/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

using platform::Color;
using platform::Color32;
using Point = glm::vec2;

// Signed distances in icon pixels, negative inside.
float Circle(Point p, Point centre, float radius) { return glm::length(p - centre) - radius; }

// Here half is the half-size with the rounded corners included, so rounding does not make the box
// bigger.
float Box(Point p, Point centre, Point half, float round = 0) {
    // Measures from the box shrunk by the corner radius. For half (44, 38) and round 10, a point
    // 44 to the right of the centre gives q = (10, -28), a distance of 10, and 0 after the radius
    // is taken off: just on the edge.
    const Point q = glm::abs(p - centre) - half + Point(round);
    // The first term is the distance outside the shrunk box and is 0 within it; the second is the
    // negative depth inside and is 0 outside it.
    return glm::length(glm::max(q, Point(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float Bar(Point p, Point a, Point b, float radius) {
    const Point pa = p - a;
    const Point ba = b - a;
    // The nearest point on the line from a to b, as a fraction of its length. The clamp holds it
    // between the ends, which gives the bar round caps. The two ends must differ, or this divides
    // by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float Triangle(Point p, Point a, Point b, Point c) {
    const auto edge = [&p](Point from, Point to) {
        const Point e = to - from;
        const Point n = glm::normalize(Point(e.y, -e.x));
        // The distance to the endless line through the edge, not to the edge itself. Subtracting a
        // number from the triangle therefore moves its sides outward and keeps the corners sharp.
        return glm::dot(p - from, n);
    };
    // Either winding: inside is where all three edges agree.
    const float ab = edge(a, b), bc = edge(b, c), ca = edge(c, a);
    // One of the two maxima is negative inside, depending on the winding. Play's corners run
    // clockwise: at (64, 64) the edges give about 28, 25 and 25, so the negated maximum yields
    // -25, inside.
    return std::min(std::max({ab, bc, ca}), std::max({-ab, -bc, -ca}));
}

// One coloured shape of an icon, painted over the ones before it.
struct Layer {
    std::function<float(Point)> shape;
    Color color;
};

std::shared_ptr<platform::Texture> Paint(const std::string& name, const std::vector<Layer>& layers) {
    auto texture = std::make_shared<platform::Texture>(UiIcons::Size, UiIcons::Size, name);
    for (int y = 0; y < UiIcons::Size; ++y) {
        for (int x = 0; x < UiIcons::Size; ++x) {
            // Icons are designed y up, the texture's rows run from the top.
            const Point p(x + 0.5f, UiIcons::Size - y - 0.5f);
            Color out(0, 0, 0, 0);
            for (const Layer& layer : layers) {
                // Softens the edge over one pixel: a distance of -0.5 or less covers fully, 0
                // covers half, 0.5 or more not at all. The layer's own alpha scales the result.
                const float coverage = std::clamp(0.5f - layer.shape(p), 0.0f, 1.0f) * layer.color.a;
                const float a = coverage + out.a * (1 - coverage);
                // Nothing painted here yet, and the mix below would divide by zero.
                if (a <= 0) continue;
                const auto mix = [&](float top, float bottom) {
                    // Weights each colour by the alpha it contributes, so the transparent black
                    // start does not darken the soft edges.
                    return (top * coverage + bottom * out.a * (1 - coverage)) / a;
                };
                out = Color(mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), a);
            }
            texture->SetPixel(x, y, out);
        }
    }
    return texture;
}

const Color kWhite(1);

std::vector<Layer> Gold() {
    const Point c(64, 64);
    // Three discs of radius 58, 50 and 36 laid over each other: each smaller one leaves a ring of
    // the last, which makes the coin's rim. The upright bar and a faint highlight go on top.
    return {{[c](Point p) { return Circle(p, c, 58); }, Color32(196, 120, 10)},
            {[c](Point p) { return Circle(p, c, 50); }, Color32(255, 196, 40)},
            {[c](Point p) { return Circle(p, c, 36); }, Color32(255, 222, 90)},
            {[](Point p) {
                 return Box(p, {64, 64}, {9, 24}, 6);
             },
             Color32(214, 140, 20)},
            {[](Point p) {
                 return Circle(p, {44, 86}, 8);
             },
             Color(1, 1, 1, 0.7f)}};
}

std::vector<Layer> Play() {
    // The 4 subtracted pushes each side of the triangle out by 4 pixels.
    return {{[](Point p) { return Triangle(p, {36, 18}, {36, 110}, {112, 64}) - 4; }, kWhite}};
}

std::vector<Layer> Store() {
    return {{[](Point p) {
                 // A band from radius 15 to 29 for the handle. The box painted next reaches up to
                 // y 88 and hides the lower part, so only the arch shows.
                 return std::fabs(Circle(p, {64, 84}, 22)) - 7;
             },
             kWhite},
            {[](Point p) {
                 return Box(p, {64, 50}, {44, 38}, 10);
             },
             kWhite},
            {[](Point p) {
                 return Circle(p, {64, 52}, 9);
             },
             Color32(255, 120, 80)}};
}

std::vector<Layer> Trophy() {
    // The disc would reach y 122; the max cuts it flat at 110 for the rim of the cup.
    const auto cup = [](Point p) { return std::max(Circle(p, {64, 86}, 36), p.y - 110.0f); };
    return {{[](Point p) {
                 // The handles are whole rings painted before the cup, which covers their inner
                 // halves.
                 return std::fabs(Circle(p, {28, 88}, 14)) - 6;
             },
             Color32(255, 196, 40)},
            {[](Point p) {
                 return std::fabs(Circle(p, {100, 88}, 14)) - 6;
             },
             Color32(255, 196, 40)},
            {cup, Color32(255, 196, 40)},
            {[](Point p) {
                 return Box(p, {64, 40}, {8, 14});
             },
             Color32(230, 160, 20)},
            {[](Point p) {
                 return Box(p, {64, 18}, {30, 9}, 4);
             },
             Color32(230, 160, 20)},
            {[](Point p) {
                 return Box(p, {50, 92}, {6, 14}, 5);
             },
             Color(1, 1, 1, 0.55f)}};
}

std::vector<Layer> Settings() {
    const auto gear = [](Point p) {
        const Point d = p - Point(64, 64);
        const float angle = std::atan2(d.y, d.x);
        // Eight periods round the circle make eight teeth. Multiplying by 3 and clamping flattens
        // the wave, so the teeth have broad tops and steep sides, and the radius swings between 34
        // and 54.
        const float teeth = std::clamp(std::cos(angle * 8) * 3, -1.0f, 1.0f);
        return glm::length(d) - (44 + 10 * teeth);
    };
    // The max with the negated circle cuts a hole of radius 18 that stays transparent, which a
    // disc painted on top could not do.
    return {{[gear](Point p) { return std::max(gear(p), -Circle(p, {64, 64}, 18)); }, kWhite}};
}

std::vector<Layer> Close() {
    return {{[](Point p) {
                 return Bar(p, {30, 30}, {98, 98}, 11);
             },
             kWhite},
            {[](Point p) {
                 return Bar(p, {30, 98}, {98, 30}, 11);
             },
             kWhite}};
}

std::vector<Layer> Back() {
    return {{[](Point p) {
                 return Triangle(p, {14, 64}, {62, 108}, {62, 20}) - 3;
             },
             kWhite},
            {[](Point p) {
                 return Box(p, {80, 64}, {34, 14}, 6);
             },
             kWhite}};
}

std::vector<Layer> Clock() {
    const Point c(64, 64);
    // A ring from radius 39 to 57, followed by a long hand pointing up, a short one pointing down
    // to the right and a knob on top.
    return {{[c](Point p) { return std::fabs(Circle(p, c, 48)) - 9; }, kWhite},
            {[](Point p) {
                 return Bar(p, {64, 64}, {64, 94}, 7);
             },
             kWhite},
            {[](Point p) {
                 return Bar(p, {64, 64}, {86, 52}, 7);
             },
             kWhite},
            {[](Point p) {
                 return Box(p, {64, 120}, {14, 6}, 3);
             },
             kWhite}};
}

// The spinning ring of the tournament pairing: an open circle, so the turn shows.
std::vector<Layer> Ring() {
    const Point c(64, 64);
    // The second term keeps what lies right of a slightly leaning line through the centre: the
    // band at (116, 64) stays, at (12, 64) it is cut away.
    return {{[c](Point p) { return std::max(std::fabs(Circle(p, c, 52)) - 8, -(p.x - 64.0f) - (p.y - 64.0f) * 0.2f); },
             kWhite}};
}

std::vector<Layer> Crown() {
    const Color gold = Color32(255, 196, 40);
    return {{[](Point p) {
                 // The band runs from y 24 to 52. The three points start at y 40, inside it, so no
                 // gap shows where they meet.
                 return Box(p, {64, 38}, {44, 14}, 4);
             },
             gold},
            {[](Point p) {
                 return Triangle(p, {20, 40}, {20, 98}, {58, 40}) - 2;
             },
             gold},
            {[](Point p) {
                 return Triangle(p, {40, 40}, {64, 108}, {88, 40}) - 2;
             },
             gold},
            {[](Point p) {
                 return Triangle(p, {70, 40}, {108, 98}, {108, 40}) - 2;
             },
             gold},
            {[](Point p) {
                 return Circle(p, {64, 38}, 7);
             },
             Color32(255, 90, 90)}};
}

std::vector<Layer> Lock() {
    return {{[](Point p) {
                 // The shackle is a ring cut off below y 64. The body painted next reaches up to y
                 // 76 and hides the cut ends.
                 return std::max(std::fabs(Circle(p, {64, 72}, 28)) - 9, 64.0f - p.y);
             },
             kWhite},
            {[](Point p) {
                 return Box(p, {64, 44}, {40, 32}, 10);
             },
             kWhite},
            {[](Point p) {
                 return Circle(p, {64, 48}, 9);
             },
             Color32(120, 110, 160)}};
}

std::vector<Layer> Tick() {
    return {{[](Point p) {
                 // Both strokes form one shape through min, sharing the point (54, 34), so the
                 // joint is painted only once.
                 return std::min(Bar(p, {26, 64}, {54, 34}, 11), Bar(p, {54, 34}, {104, 96}, 11));
             },
             kWhite}};
}

// A round won: a white tick on a green disc, so it reads on any background.
std::vector<Layer> Check() {
    std::vector<Layer> layers{{[](Point p) { return Circle(p, {64, 64}, 58); }, Color32(76, 217, 100)}};
    // Reuses the plain tick's layers over the disc, so a change to Tick shows here too.
    for (Layer& tick : Tick()) layers.push_back(tick);
    return layers;
}

// The marker over the season bar, pointing down at the next stage.
std::vector<Layer> Marker() {
    return {{[](Point p) { return Triangle(p, {20, 100}, {108, 100}, {64, 28}) - 6; }, kWhite}};
}

// The hints' glyphs sit on a dark disc or cap of their own, so they read on every screen's colours.
const Color kHintBacking = Color32(40, 30, 80);

// A pad's four face buttons by place, the one meant lit: south (0, -1) or east (1, 0).
std::vector<Layer> PadFace(Point lit) {
    const Point c(64, 64);
    std::vector<Layer> layers{{[c](Point p) { return Circle(p, c, 62); }, kHintBacking}};
    for (const Point at : {Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)}) {
        // Buttons sit 34 pixels from the middle, so south is at (64, 30); y points up in the
        // designs.
        const Point centre = c + at * 34.0f;
        // An exact comparison works because callers pass the same whole numbers as the list above;
        // another direction would light none.
        const bool on = at == lit;
        // Captures by value, since the shape is called in Paint, long after this loop's variables
        // are gone.
        layers.push_back({[centre, on](Point p) { return Circle(p, centre, on ? 20.0f : 14.0f); },
                          on ? Color(kWhite) : Color(1, 1, 1, 0.35f)});
    }
    return layers;
}

std::vector<Layer> PadSouth() { return PadFace({0, -1}); }
std::vector<Layer> PadEast() { return PadFace({1, 0}); }

// The pad's Start button: a small pill with the three bars of a menu.
std::vector<Layer> PadStart() {
    // A corner radius of 40 on a half-height of 42 leaves only 4 pixels of straight side, which
    // makes the box a pill.
    std::vector<Layer> layers{{[](Point p) { return Box(p, {64, 64}, {60, 42}, 40); }, kHintBacking}};
    for (float y : {46.0f, 64.0f, 82.0f})
        layers.push_back({[y](Point p) { return Bar(p, {40, y}, {88, y}, 5); }, kWhite});
    return layers;
}

// A key cap; the hint writes the key's name on it.
std::vector<Layer> Key() {
    return {{[](Point p) {
                 return Box(p, {64, 58}, {60, 52}, 18);
             },
             kHintBacking},
            {[](Point p) {
                 // The light face sits 10 higher than the dark cap and is a little smaller,
                 // leaving 18 dark pixels below and 6 at each side, so the key looks raised.
                 return Box(p, {64, 68}, {54, 44}, 14);
             },
             Color32(246, 244, 252)}};
}

// A tap of a finger or a click: a dot in a ring.
std::vector<Layer> Pointer() {
    const Point c(64, 64);
    return {{[c](Point p) { return Circle(p, c, 62); }, kHintBacking},
            {[c](Point p) { return std::abs(Circle(p, c, 38)) - 5; }, Color(1, 1, 1, 0.6f)},
            {[c](Point p) { return Circle(p, c, 20); }, kWhite}};
}

std::shared_ptr<platform::Sprite> Draw(std::string_view name) {
    // Maps names to functions, so a design's layers are built only when that icon is drawn. A new
    // icon needs its function and an entry here; std::less<> lets a string_view be looked up
    // without making a string.
    static const std::map<std::string, std::function<std::vector<Layer>()>, std::less<>> designs{
        {"gold", Gold},        {"play", Play},          {"store", Store}, {"trophy", Trophy},  {"settings", Settings},
        {"close", Close},      {"back", Back},          {"clock", Clock}, {"ring", Ring},      {"crown", Crown},
        {"lock", Lock},        {"tick", Tick},          {"check", Check}, {"marker", Marker},  {"pad-south", PadSouth},
        {"pad-east", PadEast}, {"pad-start", PadStart}, {"key", Key},     {"pointer", Pointer}};
    const auto found = designs.find(name);
    // An unknown name gives null, which Get passes on, so callers must be ready for it.
    if (found == designs.end()) return nullptr;
    return platform::Sprite::FromTexture(Paint("Icon " + found->first, found->second()), found->first);
}

}  // namespace

std::shared_ptr<platform::Sprite> UiIcons::Get(std::string_view name) {
    // Lives as long as the program, so an icon is painted pixel by pixel only on its first
    // request. Later callers share the same sprite, and a change made to it shows wherever the
    // icon is used.
    static std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>> drawn;
    const auto found = drawn.find(name);
    if (found != drawn.end()) return found->second;
    auto sprite = Draw(name);
    // Null is not stored, so an unknown name is looked up afresh each time.
    if (sprite) drawn.emplace(std::string(name), sprite);
    return sprite;
}

}  // namespace hopline
