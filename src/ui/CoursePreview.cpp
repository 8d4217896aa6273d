/*
 * Paints a side view of a course into a new texture and wraps it in a sprite. Draw lays down the
 * sky first, asks FitCourse for the mapping from course units to pixels, then paints the geometry,
 * the start and the finish through FillBox. Painting order matters, because a later box is written
 * over an earlier one.
 */
#include "ui/CoursePreview.h"

#include <algorithm>
#include <cmath>

#include "course/CourseDefinition.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

using platform::Color;
using platform::Color32;

// A course point p lands on pixel (p - min) * scale, with y still counted upwards.
struct Frame {
    glm::vec2 min{0};
    float scale = 1;
};

// The side view's bounds (x along the course, y up) with a margin, fitted into the picture.
Frame FitCourse(const CourseDefinition& course) {
    // The bounds begin at the start position, so a course with no geometry still gives a valid
    // frame.
    glm::vec2 low(course.startPosition), high(course.startPosition);
    for (const CourseGeometry& piece : course.geometry) {
        const glm::vec2 centre(piece.box.position);
        const glm::vec2 half(piece.box.size * 0.5f);
        low = glm::min(low, centre - half);
        high = glm::max(high, centre + half);
    }
    // At least one unit a side, so the divisions below never meet a zero span.
    const glm::vec2 span = glm::max(high - low, glm::vec2(1));
    // The tighter axis sets the scale. A span of 200 by 20 gives min(472 / 200, 248 / 20) = 2.36,
    // so the drawing takes 472 by 47.2 pixels.
    const float scale = std::min((CoursePreview::Width - 40) / span.x, (CoursePreview::Height - 40) / span.y);
    const glm::vec2 picture = span * scale;
    const glm::vec2 margin = (glm::vec2(CoursePreview::Width, CoursePreview::Height) - picture) * 0.5f;
    // The margin is in pixels, so it is divided by the scale before it is taken from the course
    // position.
    return {low - margin / scale, scale};
}

void FillBox(platform::Texture& texture, const Frame& frame, const CourseBox& box, const Color& colour) {
    const glm::vec2 half(box.size * 0.5f);
    const glm::vec2 a = (glm::vec2(box.position) - half - frame.min) * frame.scale;
    const glm::vec2 b = (glm::vec2(box.position) + half - frame.min) * frame.scale;
    // Clamping keeps the writes inside the texture; a box wholly outside leaves an empty range and
    // paints nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(a.x)));
    const int x1 = std::min(CoursePreview::Width - 1, static_cast<int>(std::ceil(b.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(a.y)));
    const int y1 = std::min(CoursePreview::Height - 1, static_cast<int>(std::ceil(b.y)));
    // Course y grows upwards while the rows are written from the other end, so y = 0 goes to row
    // 287.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) texture.SetPixel(x, CoursePreview::Height - 1 - y, colour);
}

void Sky(platform::Texture& texture) {
    for (int y = 0; y < CoursePreview::Height; ++y) {
        const float t = static_cast<float>(y) / CoursePreview::Height;
        const Color colour(0.45f + 0.4f * t, 0.7f + 0.22f * t, 0.98f, 1);
        for (int x = 0; x < CoursePreview::Width; ++x) texture.SetPixel(x, y, colour);
    }
}

}  // namespace

std::shared_ptr<platform::Sprite> CoursePreview::Draw(const CourseDefinition& course) {
    auto texture = std::make_shared<platform::Texture>(Width, Height, "Preview " + course.name);
    Sky(*texture);
    const Frame frame = FitCourse(course);
    for (const CourseGeometry& piece : course.geometry)
        FillBox(*texture, frame, piece.box,
                piece.look == SurfaceLook::Ground ? Color32(98, 200, 90) : Color32(150, 110, 80));
    // The marker is 2 high and raised by 1, so its foot rests on the start position.
    CourseBox start{course.startPosition + glm::vec3(0, 1, 0), {1.2f, 2, 1}, {}};
    FillBox(*texture, frame, start, Color32(255, 140, 30));
    CourseBox finish = course.finish.box;
    FillBox(*texture, frame, finish, Color32(255, 255, 255, 200));
    return platform::Sprite::FromTexture(texture, course.name);
}

}  // namespace hopline
