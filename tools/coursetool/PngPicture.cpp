/*
 * Draws SVG text through librsvg onto a cairo image in memory and saves that as a PNG. An empty
 * result means success; otherwise it holds the reason. The unique pointers release the library
 * objects on every early return.
 */
#include "PngPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace hopline {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
// An RsvgHandle is a GObject, so it is given back by dropping its reference.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

}  // namespace

std::string WritePng(const std::string& svg, const std::filesystem::path& file) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        // The message belongs to the error, so it is copied before the error is freed.
        std::string reason = error ? error->message : "the picture does not read";
        if (error) g_error_free(error);
        return reason;
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) return "the picture has no size";
    // Rounded up so a part pixel at the edge is kept: a width of 800.4 gives 801 pixels.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))));
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        std::string reason = error ? error->message : "the picture cannot be drawn";
        if (error) g_error_free(error);
        return reason;
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) return "cannot be written";
    return "";
}

}  // namespace hopline
