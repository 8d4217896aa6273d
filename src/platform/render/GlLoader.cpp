#include "platform/render/GlLoader.h"

#include <GL/glew.h>

namespace hopline::platform {

std::string LoadGlFunctions() {
    glewExperimental = GL_TRUE;
    // Debian's GLEW is built for GLX: under EGL it reports a missing X display although it has loaded the
    // entry points, so what counts is whether the functions the renderer needs are there.
    glewInit();
    glGetError();  // glewInit leaves GL_INVALID_ENUM behind on core contexts
    if (!glGenVertexArrays || !glGenFramebuffers || !glBlitFramebuffer || !glRenderbufferStorageMultisample ||
        !glCreateShader || !glUniformMatrix4fv)
        return "the OpenGL 3.3 functions did not load";
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 33)
        return "OpenGL " + std::to_string(major) + "." + std::to_string(minor) + " is older than 3.3";
    return {};
}

std::string CurrentGlRendererName() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " (" + (version ? version : "?") + ")";
}

}  // namespace hopline::platform
