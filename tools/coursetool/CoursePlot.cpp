/*
 * Turns a course and its flights into one SVG text. The bounds are worked out first, because the
 * canvas needs its size before anything is drawn, and the legend's rows are added on top of them.
 * The drawing functions then share that canvas and work in course units with y pointing up, going
 * from the large filled shapes to the thin lines, with the legend and the course name last. One
 * colour table serves both the flights and the legend, which keeps the two in step.
 */
#include "CoursePlot.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <iterator>

#include "CoinLayout.h"
#include "CourseOutline.h"
#include "SvgCanvas.h"
#include "course/CourseDefinition.h"

namespace hopline {
namespace {

// Course units added on every side of the bounds. Bounds does not measure text, so labels at the
// rim have to fit into this room.
constexpr float kMargin = 3;

std::vector<glm::vec2> Corners(const CourseBox& box) {
    const auto& corners = CourseOutline(box).corners();
    return {corners.begin(), corners.end()};
}

// Everything drawn, so the picture holds it all with a margin.
std::pair<glm::vec2, glm::vec2> Bounds(const CourseDefinition& course, const std::vector<FlightPath>& flights) {
    // Starting from a real point rather than from zero keeps the origin out of the picture when
    // the course lies far from it.
    glm::vec2 low(course.startPosition), high(course.startPosition);
    auto take = [&](glm::vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    auto takeBox = [&](const CourseBox& box) {
        for (glm::vec2 corner : Corners(box)) take(corner);
    };
    for (const CourseGeometry& g : course.geometry) takeBox(g.box);
    for (const CourseElement& e : course.elements) takeBox(e.box);
    for (const CourseAITrigger& t : course.aiTriggers) takeBox(t.box);
    takeBox(course.finish.box);
    for (const FlightPath& flight : flights)
        for (const glm::vec3& p : flight.points) take(p);
    return {low - glm::vec2(kMargin), high + glm::vec2(kMargin)};
}

// The corner of the upright rectangle around the box, which can lie off a turned box: corners (-1,
// 0), (0, -1), (1, 0) and (0, 1) give (-1, 1).
glm::vec2 TopLeft(const CourseBox& box) {
    const auto corners = Corners(box);
    glm::vec2 at = corners.front();
    for (glm::vec2 c : corners) at = {std::min(at.x, c.x), std::max(at.y, c.y)};
    return at;
}

// The type is tested before solidity, so a trampoline has its own colour whether it is solid or
// not.
std::string ElementColour(const std::string& type, bool solid) {
    if (type == "Trampoline") return "#e05a9c";
    if (solid) return "#b08850";
    return "#7fb3e0";
}

// The kind must equal the kind of a FlightPath letter for letter, since FlightColour compares the
// two; it is also the name shown in the legend.
struct RunColour {
    const char* kind;
    const char* colour;
};

// One colour a run, far enough apart to tell the curves where they cross.
constexpr RunColour kRunColours[] = {
    {"jump", "#1f7a1f"},       {"jump and climb", "#84cc16"}, {"climb wall", "#0d9488"}, {"double jump", "#7a2bd6"},
    {"trampoline", "#d6246e"}, {"slide", "#ea580c"},          {"rope", "#7c4a1e"},       {"pole", "#dc2626"},
    {"swing", "#111111"},      {"air boots", "#06b6d4"},
};

std::string FlightColour(const std::string& kind) {
    for (const RunColour& run : kRunColours)
        if (kind == run.kind) return run.colour;
    // A kind without a row in the table is drawn in the green of a plain jump, so a new kind needs
    // a row to be told apart.
    return "#1f7a1f";
}

void DrawBlocks(SvgCanvas& svg, const CourseDefinition& course) {
    for (std::size_t i = 0; i < course.geometry.size(); ++i) {
        const CourseGeometry& g = course.geometry[i];
        svg.Polygon(Corners(g.box), g.look == SurfaceLook::Ground ? "#8fbf6a" : "#9a948c", "#4d4a45");
        svg.Text(TopLeft(g.box) + glm::vec2(0.2f, -0.8f), "geometry " + std::to_string(i), 7, "#2b2b2b");
    }
    for (const CourseElement& e : course.elements) {
        // Elements that are not solid are filled at 0.6 opacity, so blocks behind them still show.
        svg.Polygon(Corners(e.box), ElementColour(e.type, e.solid), "#333", e.solid ? "" : "fill-opacity=\"0.6\"");
        svg.Text(TopLeft(e.box) + glm::vec2(0, 0.4f), e.label, 8, "#000", "font-weight=\"bold\"");
    }
}

void DrawVolumes(SvgCanvas& svg, const CourseDefinition& course) {
    for (const CourseAITrigger& t : course.aiTriggers) {
        // The faint fill and dashed rim leave the blocks under a volume readable, as volumes are
        // drawn after them.
        svg.Polygon(Corners(t.box), "#f0a030", "#c06000", "fill-opacity=\"0.2\" stroke-dasharray=\"4 3\"");
        svg.Text(TopLeft(t.box) + glm::vec2(0.1f, -0.9f), t.label, 7, "#a04800");
    }
}

void DrawStartAndFinish(SvgCanvas& svg, const CourseDefinition& course) {
    svg.Polygon(Corners(course.finish.box), "#ffffff", "#d01010", "fill-opacity=\"0.5\" stroke-width=\"2\"");
    svg.Text(TopLeft(course.finish.box) + glm::vec2(0, 0.4f), "finish", 10, "#d01010", "font-weight=\"bold\"");
    const glm::vec3 s = course.startPosition;
    // The start position is the middle of this mark: 1 unit wide and 1.8 high, from 0.9 below it
    // to 0.9 above.
    svg.Polygon(
        {{s.x - 0.5f, s.y - 0.9f}, {s.x + 0.5f, s.y - 0.9f}, {s.x + 0.5f, s.y + 0.9f}, {s.x - 0.5f, s.y + 0.9f}},
        "#2060d0", "#103070");
    svg.Text({s.x - 0.5f, s.y + 1.4f}, "start", 10, "#2060d0", "font-weight=\"bold\"");
}

void DrawLinks(SvgCanvas& svg, const CourseDefinition& course) {
    for (const CourseNavLink& link : course.navLinks) {
        // The arrow always points at the link's far end; only the text tells a link that works
        // both ways. The marker needs a definition named arrow in the finished SVG.
        svg.Polyline({link.from, link.to}, "#1050c0", 2, "stroke-dasharray=\"6 3\" marker-end=\"url(#arrow)\"");
        svg.Text(glm::vec2(link.from) + glm::vec2(0, 0.6f), link.bidirectional ? "link <->" : "link", 7, "#1050c0");
    }
}

constexpr const char* kRideColour = "#5b6470";

void DrawFlights(SvgCanvas& svg, const std::vector<FlightPath>& flights) {
    for (const FlightPath& flight : flights) {
        // Rides are picked out before the colour lookup, because they have no row in the run table
        // and would come out as jumps.
        if (flight.kind == "ride")
            svg.Polyline(flight.points, kRideColour, 1.5f, "stroke-dasharray=\"2 2\"");
        else
            svg.Polyline(flight.points, FlightColour(flight.kind), 1.5f);
    }
}

void DrawCoins(SvgCanvas& svg, const CourseDefinition& course) {
    for (const CourseCoinPath& path : course.normalGoldPath)
        for (const glm::vec3& coin : CoinsAlong(path)) svg.Circle(coin, 0.3f, "#f5c400", "#8a6d00");
    for (const CourseCoinPath& path : course.bonusGoldPath)
        for (const glm::vec3& coin : CoinsAlong(path)) svg.Circle(coin, 0.2f, "none", "#b8860b");
}

// A swatch of each colour with its name, in rows that fit the picture's width.
void DrawLegend(SvgCanvas& svg, glm::vec2 at, float width) {
    const float left = at.x;
    auto entry = [&](const char* name, const char* colour) {
        // An entry takes 12 units and a row 1.4, the same numbers Svg uses to make room. With a
        // width of 30, entries at 0 and 12 fit, but one at 24 would end at 36 and starts the next
        // row.
        if (at.x + 12 > left + width) at = {left, at.y - 1.4f};
        svg.Polygon({{at.x, at.y + 0.2f}, {at.x + 1.6f, at.y + 0.2f}, {at.x + 1.6f, at.y + 0.5f}, {at.x, at.y + 0.5f}},
                    colour, colour);
        svg.Text(at + glm::vec2(2, 0), name, 10, colour, "font-weight=\"bold\"");
        at.x += 12;
    };
    for (const RunColour& run : kRunColours) entry(run.kind, run.colour);
    entry("gadget ride", kRideColour);
    entry("navigation link", "#1050c0");
    entry("AI trigger volume", "#c06000");
    entry("coins (bonus: rings)", "#8a6d00");
}

}  // namespace

std::string CoursePlot::Svg(const CourseDefinition& course, const std::vector<FlightPath>& flights) {
    const auto [low, high] = Bounds(course, flights);
    // The runs and the four other entries of the legend, 12 units each.
    const float legendRows = std::ceil((std::size(kRunColours) + 4) * 12 / std::max(high.x - low.x - 16, 12.0f));
    // For a picture 106 units wide, 14 entries of 12 units over 106 - 16 = 90 give 1.87, so 2
    // rows, and the canvas grows upwards by 2 + 2.8 = 4.8. The lower limit of 12 keeps the divisor
    // above zero on a narrow course.
    SvgCanvas svg(low, high + glm::vec2(0, 2 + 1.4f * legendRows));
    DrawBlocks(svg, course);
    DrawStartAndFinish(svg, course);
    DrawVolumes(svg, course);
    DrawLinks(svg, course);
    DrawCoins(svg, course);
    DrawFlights(svg, flights);
    const float top = high.y + 1.4f * legendRows;
    // The first 16 units of the row are left to the course name; the row count above subtracts the
    // same 16.
    DrawLegend(svg, {low.x + 16, top}, high.x - low.x - 16);
    svg.Text({low.x + 1, top}, course.name, 14, "#000", "font-weight=\"bold\"");
    return svg.Finish();
}

}  // namespace hopline
