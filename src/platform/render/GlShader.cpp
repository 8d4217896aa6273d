/*
 * Turns a vertex and a fragment source into one linked GL program and feeds its uniforms. Build
 * has to succeed before the other methods have a program to work on, and glUniform calls write to
 * the program in use, so Use comes before Set. The Set overloads get their slot from Location,
 * which asks GL once per key and then answers from the map.
 */
#include "platform/render/GlShader.h"

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>

namespace hopline::platform {
namespace {

// An empty string stands for success, which is what Build tests after each stage. A longer log is
// cut to 2047 characters and its terminator.
std::string CompileError(unsigned shader) {
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    return log;
}

unsigned Compile(GLenum type, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    error = CompileError(shader);
    return shader;
}

}  // namespace

GlShader::~GlShader() {
    if (_program) glDeleteProgram(_program);
}

std::string GlShader::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    std::string error;
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!error.empty()) return std::string(name) + " vertex shader: " + error;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!error.empty()) return std::string(name) + " fragment shader: " + error;
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok) return {};
    char log[2048] = {};
    glGetProgramInfoLog(_program, sizeof log, nullptr, log);
    return std::string(name) + " shader link: " + log;
}

void GlShader::Use() const { glUseProgram(_program); }

int GlShader::Location(const char* uniform) {
    // Uniform names are string literals, so their addresses are stable keys.
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    // A name the program lacks gives -1, which is cached like any other answer; glUniform calls
    // ignore location -1.
    const int location = glGetUniformLocation(_program, uniform);
    _locations.emplace(uniform, location);
    return location;
}

void GlShader::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlShader::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlShader::Set(const char* uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, const glm::mat3& value) {
    // GL_FALSE means no transpose: glm already stores matrices column by column, as GL reads them.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace hopline::platform
