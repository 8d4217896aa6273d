#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace hopline {

// An SVG picture of a part of the course plane, to scale: world x to the right, world y up. Lines may end in
// `marker-end="url(#arrow)"`, an arrow head the picture defines.
class SvgCanvas {
public:
    static constexpr float PixelsPerUnit = 12;

    // The world rectangle from `low` to `high` (x-y) that the picture shows.
    SvgCanvas(glm::vec2 low, glm::vec2 high);

    void Polygon(const std::vector<glm::vec2>& corners, const std::string& fill, const std::string& stroke,
                 const std::string& extra = "");
    void Polyline(const std::vector<glm::vec3>& points, const std::string& stroke, float width,
                  const std::string& extra = "");
    void Circle(glm::vec2 centre, float radius, const std::string& fill, const std::string& stroke);
    void Text(glm::vec2 at, const std::string& text, float size, const std::string& fill,
              const std::string& extra = "");
    std::string Finish() const;

private:
    glm::vec2 ToPixels(glm::vec2 world) const;
    static std::string Escape(const std::string& text);

    glm::vec2 _low;
    glm::vec2 _high;
    std::ostringstream _body;
};

}  // namespace hopline
