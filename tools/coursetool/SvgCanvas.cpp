/*
 * Builds an SVG picture as text. Each drawing method turns world coordinates into pixels through
 * ToPixels and appends one element to the shared body, so later shapes cover earlier ones. Finish
 * wraps the body in the document's frame and leaves it unchanged, so more can be drawn and Finish
 * called again.
 */
#include "SvgCanvas.h"

#include <fmt/format.h>

namespace hopline {

SvgCanvas::SvgCanvas(glm::vec2 low, glm::vec2 high) : _low(low), _high(high) {}

// SVG's y axis points down, so y is measured from the top edge. With low (0, 0) and high (10, 5),
// world (1, 5) becomes (12, 0) and world (0, 0) becomes (0, 60).
glm::vec2 SvgCanvas::ToPixels(glm::vec2 world) const {
    return {(world.x - _low.x) * PixelsPerUnit, (_high.y - world.y) * PixelsPerUnit};
}

// Goes character by character, so the ampersand of a replacement is not escaped again. Quotes stay
// as they are, which suits text between tags but not attribute values.
std::string SvgCanvas::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void SvgCanvas::Polygon(const std::vector<glm::vec2>& corners, const std::string& fill, const std::string& stroke,
                        const std::string& extra) {
    _body << "<polygon points=\"";
    for (const glm::vec2& corner : corners) {
        const glm::vec2 p = ToPixels(corner);
        _body << fmt::format("{:.1f},{:.1f} ", p.x, p.y);
    }
    _body << fmt::format("\" fill=\"{}\" stroke=\"{}\" {}/>\n", fill, stroke, extra);
}

void SvgCanvas::Polyline(const std::vector<glm::vec3>& points, const std::string& stroke, float width,
                         const std::string& extra) {
    _body << "<polyline fill=\"none\" points=\"";
    for (const glm::vec3& point : points) {
        // Only x and y reach the picture; depth is dropped.
        const glm::vec2 p = ToPixels(point);
        _body << fmt::format("{:.1f},{:.1f} ", p.x, p.y);
    }
    _body << fmt::format("\" stroke=\"{}\" stroke-width=\"{:.1f}\" {}/>\n", stroke, width, extra);
}

void SvgCanvas::Circle(glm::vec2 centre, float radius, const std::string& fill, const std::string& stroke) {
    const glm::vec2 p = ToPixels(centre);
    // The radius is in world units and is scaled, so 0.5 becomes 6 pixels, while stroke widths and
    // font sizes are given in pixels.
    _body << fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\" fill=\"{}\" stroke=\"{}\"/>\n", p.x, p.y,
                         radius * PixelsPerUnit, fill, stroke);
}

void SvgCanvas::Text(glm::vec2 at, const std::string& text, float size, const std::string& fill,
                     const std::string& extra) {
    const glm::vec2 p = ToPixels(at);
    _body << fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"{:.1f}\" fill=\"{}\" {}>{}</text>\n", p.x, p.y,
                         size, fill, extra, Escape(text));
}

std::string SvgCanvas::Finish() const {
    // The background rectangle comes before the body in the document, so it lies beneath every
    // shape.
    const glm::vec2 size = (_high - _low) * PixelsPerUnit;
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{:.0f}\" height=\"{:.0f}\" "
        "viewBox=\"0 0 {:.0f} {:.0f}\" font-family=\"sans-serif\">\n"
        "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" "
        "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#1050c0\"/>"
        "</marker></defs>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#eef4fa\"/>\n{}</svg>\n",
        size.x, size.y, size.x, size.y, _body.str());
}

}  // namespace hopline
