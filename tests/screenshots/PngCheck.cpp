// Checks that screenshots show something and show different things: each PNG has many colours, and every
// pair differs in a good share of its pixels. Not a golden-image comparison: the pictures may change freely.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string file;
    int width = 0;
    int height = 0;
    // The image library allocates the pixels, so its own function must free them. The deleter is a
    // function pointer and has to be given here, even while there is no picture.
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
};

// Reaching a limit is enough: 32 colours pass and 31 fail.
constexpr int MinimumColours = 32;
constexpr double MinimumDifferentShare = 0.02;

std::size_t DistinctColours(const Picture& p) {
    std::set<unsigned> seen;
    // Widening the first factor makes the whole product std::size_t, so a large picture can't
    // overflow an int.
    const std::size_t count = static_cast<std::size_t>(p.width) * p.height;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* c = p.pixels.get() + i * 3;
        // Packs the three bytes into one number, so each colour has exactly one value in the set.
        seen.insert(c[0] | c[1] << 8 | c[2] << 16);
    }
    return seen.size();
}

double DifferentShare(const Picture& a, const Picture& b) {
    // Different sizes count as wholly different. This also keeps the loop from reading past the
    // smaller picture.
    if (a.width != b.width || a.height != b.height) return 1;
    const std::size_t count = static_cast<std::size_t>(a.width) * a.height;
    std::size_t different = 0;
    for (std::size_t i = 0; i < count * 3; i += 3) {
        const int d = std::abs(a.pixels.get()[i] - b.pixels.get()[i]) +
                      std::abs(a.pixels.get()[i + 1] - b.pixels.get()[i + 1]) +
                      std::abs(a.pixels.get()[i + 2] - b.pixels.get()[i + 2]);
        // The three channel differences are added: 8 + 8 + 8 = 24 still counts as equal, 25 does
        // not, so slight shading noise is ignored.
        if (d > 24) ++different;
    }
    return static_cast<double>(different) / static_cast<double>(count);
}

}  // namespace

// Returns 2 without arguments, 1 for a failed check and 0 otherwise. A single picture is checked
// for colours only.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check PICTURE.png...\n");
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - 1));
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        Picture& p = pictures[static_cast<std::size_t>(i - 1)];
        p.file = argv[i];
        int channels = 0;
        // The final 3 asks for three bytes per pixel whatever the file holds; both functions above
        // step through the data on that basis.
        p.pixels.reset(stbi_load(argv[i], &p.width, &p.height, &channels, 3));
        if (!p.pixels) {
            std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[i], stbi_failure_reason());
            // Ends the run, as the comparisons need every picture. The other failures only clear
            // ok, so that one run reports them all.
            return 1;
        }
        const std::size_t colours = DistinctColours(p);
        std::printf("%s: %dx%d, %zu colours\n", argv[i], p.width, p.height, colours);
        if (colours < MinimumColours) {
            std::fprintf(stderr, "%s looks blank: %zu colours\n", argv[i], colours);
            ok = false;
        }
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        // Starting after a takes each pair once and never compares a picture with itself.
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            const double share = DifferentShare(pictures[a], pictures[b]);
            std::printf("%s vs %s: %.1f%% of pixels differ\n", pictures[a].file.c_str(), pictures[b].file.c_str(),
                        share * 100);
            if (share < MinimumDifferentShare) {
                std::fprintf(stderr, "%s and %s are the same picture\n", pictures[a].file.c_str(),
                             pictures[b].file.c_str());
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
