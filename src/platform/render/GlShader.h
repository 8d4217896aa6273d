#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hopline::platform {

// One linked GLSL program and its uniform locations, looked up once by name.
class GlShader {
public:
    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // Compiles and links; answers an error text naming `name`, empty on success.
    std::string Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Location(const char* uniform);

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    unsigned _program = 0;
    std::unordered_map<const char*, int> _locations;
};

}  // namespace hopline::platform
