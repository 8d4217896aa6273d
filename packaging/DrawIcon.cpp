// Draws the game's icon: a racer in mid-jump over a green course under a bright sky, on a rounded square, at
// every size asked for. Usage: DrawIcon OUTPUT_FOLDER SIZE... (writes hopline-SIZE.png for each size).
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Channels run from 0 to 1, and alpha is straight: r, g and b are not multiplied by a.
struct Colour {
    float r, g, b, a;
};

// A place on the icon as a fraction of its side, with y growing downwards, so one drawing serves
// every size.
struct Point {
    float x, y;
};

constexpr Colour Clear{0, 0, 0, 0};
constexpr Colour SkyTop{0.31f, 0.76f, 0.97f, 1};
constexpr Colour SkyBottom{0.75f, 0.92f, 1.0f, 1};
constexpr Colour Grass{0.26f, 0.63f, 0.28f, 1};
constexpr Colour GrassTop{0.55f, 0.83f, 0.33f, 1};
constexpr Colour Trail{1, 1, 1, 0.9f};
constexpr Colour Shirt{1.0f, 0.44f, 0.26f, 1};
constexpr Colour Skin{1.0f, 0.8f, 0.5f, 1};
constexpr Colour Trousers{0.16f, 0.21f, 0.58f, 1};

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Paints `top` over `below`, both with straight alpha.
Colour Over(Colour below, Colour top) {
    const float a = top.a + below.a * (1 - top.a);
    // Two fully clear colours would make the division below 0 / 0.
    if (a <= 0) return Clear;
    auto channel = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), a};
}

// Projects p onto the line through a and b and clamps to the ends, so comparing the result with a
// radius gives a stroke with round caps. The points a and b must differ, since their squared
// distance is the divisor.
float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool InRoundedSquare(Point p) {
    constexpr float inset = 0.04f, radius = 0.2f;
    // The nearest point of the inner square from 0.24 to 0.76. Only near a corner do both
    // coordinates get clamped, which rounds it: (0.06, 0.06) lies about 0.255 from (0.24, 0.24),
    // beyond the radius of 0.2, so it is outside.
    const float cx = std::clamp(p.x, inset + radius, 1 - inset - radius);
    const float cy = std::clamp(p.y, inset + radius, 1 - inset - radius);
    return p.x >= inset && p.x <= 1 - inset && p.y >= inset && p.y <= 1 - inset &&
           std::hypot(p.x - cx, p.y - cy) <= radius;
}

// The jump's path: a parabola from the take-off on the left to the racer.
bool OnTrail(Point p) {
    // Five dots at t = 0.12 to 0.8, growing in radius from 0.022 to 0.054 towards the racer. The
    // last one is centred at about (0.48, 0.372).
    for (int i = 0; i < 5; ++i) {
        const float t = 0.12f + 0.17f * static_cast<float>(i);
        const Point dot{0.16f + 0.4f * t, 0.74f - 0.9f * t + 0.55f * t * t};
        if (std::hypot(p.x - dot.x, p.y - dot.y) < 0.022f + 0.008f * static_cast<float>(i)) return true;
    }
    return false;
}

bool OnRacerLimbs(Point p) {
    const Point hip{0.66f, 0.5f}, shoulder{0.62f, 0.36f};
    return SegmentDistance(p, hip, {0.8f, 0.55f}) < 0.035f || SegmentDistance(p, hip, {0.6f, 0.63f}) < 0.035f ||
           SegmentDistance(p, shoulder, {0.77f, 0.27f}) < 0.03f || SegmentDistance(p, shoulder, {0.5f, 0.4f}) < 0.03f;
}

Colour Shade(Point p) {
    // Layers are painted from back to front, so the order of the tests decides what covers what:
    // the shirt hides the tops of the limbs. Only the trail is blended, as it alone is
    // translucent.
    if (!InRoundedSquare(p)) return Clear;
    Colour c = Mix(SkyTop, SkyBottom, p.y);
    // The ground line moves between 0.76 at the left edge and 0.84 near the middle; a larger y is
    // lower on the icon.
    const float ground = 0.8f - 0.04f * std::cos(p.x * 6.0f);
    if (p.y > ground) c = p.y < ground + 0.035f ? GrassTop : Grass;
    if (OnTrail(p)) c = Over(c, Trail);
    if (OnRacerLimbs(p)) c = Trousers;
    if (SegmentDistance(p, {0.62f, 0.37f}, {0.66f, 0.49f}) < 0.075f) c = Shirt;
    if (std::hypot(p.x - 0.59f, p.y - 0.24f) < 0.075f) c = Skin;
    return c;
}

// Each pixel averages a grid of samples, so the small sizes keep smooth edges.
std::vector<unsigned char> Draw(int size) {
    const int grid = size <= 64 ? 8 : 4;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    // The half step puts each sample in the centre of its grid cell, so the
                    // samples lie evenly within the pixel.
                    const Point p{(x + (sx + 0.5f) / grid) / size, (y + (sy + 0.5f) / grid) / size};
                    const Colour c = Shade(p);
                    // Colour is weighted by alpha so that clear samples do not darken the rim. A
                    // pixel half grass and half clear keeps the full grass colour and gets alpha
                    // 128.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            unsigned char* out = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            const float samples = static_cast<float>(grid * grid);
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            // Dividing by the summed alpha undoes the weighting; a pixel with no coverage is
            // written as zeros.
            out[0] = byte(a > 0 ? r / a : 0), out[1] = byte(a > 0 ? g / a : 0), out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / samples);
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: DrawIcon OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text that is not a number becomes 0 in atoi and is refused here too. Icons of earlier
        // sizes are already written by then.
        if (size < 8 || size > 4096) {
            std::fprintf(stderr, "DrawIcon: size %s: expected 8 to 4096 pixels\n", argv[i]);
            return 2;
        }
        const std::string file = std::string(argv[1]) + "/hopline-" + argv[i] + ".png";
        if (!stbi_write_png(file.c_str(), size, size, 4, Draw(size).data(), size * 4)) {
            std::fprintf(stderr, "DrawIcon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
