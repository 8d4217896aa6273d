/*
 * Brings up a desktop OpenGL context through EGL, in an order that matters: display, API,
 * configuration, context, a pbuffer if needed, make current, then the GL functions. Create stores
 * each handle in the object as soon as it exists, so a failure on the way returns a message and
 * the destructor releases what was made so far.
 */
#include "platform/render/OffscreenDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glew.h>

#include <cstring>

#include "platform/input/Input.h"
#include "platform/render/GlLoader.h"

namespace hopline::platform {
namespace {

// Matches whole names in a space-separated list, since one extension's name can be the start of
// another's. The p == list test comes first so that p[-1] is not read before the list. A null list
// has no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

// eglGetError also resets the error, so this must run before another EGL call. In Create the
// message is built before the destructor makes its own calls.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", eglGetError());
    return std::string(what) + " (EGL error " + code + ")";
}

// The surfaceless platform needs no display server at all; the default display is the fall-back.
EGLDisplay OpenDisplay() {
    // Asked without a display, EGL lists its client extensions, or returns null where it does not
    // support that query.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A non-null function pointer does not prove support, as eglGetProcAddress may return one for
    // a function that is not available, so the extension is checked too.
    if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

Display::Created OffscreenDisplay::Create(const DisplayOptions& options) {
    std::unique_ptr<OffscreenDisplay> self(new OffscreenDisplay());
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) return {nullptr, EglError("no EGL display")};
    self->_display = display;
    // EGL starts out bound to OpenGL ES, so this has to come before eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) return {nullptr, EglError("EGL has no desktop OpenGL")};

    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, hence the check on the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0)
        return {nullptr, EglError("no EGL configuration for OpenGL")};
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return {nullptr, EglError("no OpenGL 3.3 core context")};
    self->_context = context;

    EGLSurface surface = EGL_NO_SURFACE;
    // The 16 by 16 pbuffer only gives eglMakeCurrent a surface to bind; width() and height() come
    // from the options.
    if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) return {nullptr, EglError("no EGL pbuffer")};
        self->_surface = surface;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) return {nullptr, EglError("the GL context did not start")};
    if (std::string error = LoadGlFunctions(); !error.empty()) return {nullptr, error};
    self->_rendererName = CurrentGlRendererName();
    self->_width = options.width;
    self->_height = options.height;
    Input::SetScreenSize(options.width, options.height);
    return {std::move(self), {}};
}

float OffscreenDisplay::Present() {
    glFinish();
    // The same step is returned however long the drawing took.
    return 1.0f / 60.0f;
}

OffscreenDisplay::~OffscreenDisplay() {
    // Null when no display opened, and then there is nothing to release. Otherwise the context is
    // released from the thread first, because EGL puts off destroying one that is still current.
    if (!_display) return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(_display, _surface);
    if (_context) eglDestroyContext(_display, _context);
    eglTerminate(_display);
}

}  // namespace hopline::platform
