#pragma once

// The renderer's GLSL programs.
namespace hopline::platform::shaders {

// Meshes are drawn instanced: each copy brings its model matrix and its normal matrix. A background is put on
// the far plane (uOnFarPlane), behind whatever else is drawn.
inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform int uOnFarPlane;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
    if (uOnFarPlane == 1) gl_Position.z = gl_Position.w;
}
)";

// Lit: a soft wrapped sun, a sky-to-ground ambient, a touch of highlight and rim, and a shadow map read
// with filtered taps so shadow edges are soft (one tap where each costs the processor).
inline constexpr const char* LitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform int uShadowTaps;
out vec4 fragColor;

float Shadow(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - abs(dot(n, -uLightDirection));
    float bias = 0.0012 + 0.0025 * slope;
    if (uShadowTaps == 1) return mix(1.0 - uShadowStrength, 1.0, texture(uShadowMap, vec3(p.xy, p.z - bias)));
    // Four filtered taps a little over a texel apart: each already blends four depth comparisons.
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-1.25, -1.25) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(1.25, -1.25) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-1.25, 1.25) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(1.25, 1.25) * uShadowTexel, p.z - bias));
    return mix(1.0 - uShadowStrength, 1.0, lit / 4.0);
}

void main() {
    vec4 albedo = uColor * texture(uMainTex, vUv);
    vec3 n = normalize(vNormal);
    vec3 l = -uLightDirection;
    vec3 v = normalize(uCameraPosition - vWorld);
    float wrapped = max((dot(n, l) + 0.25) / 1.25, 0.0);
    // A surface turned away from the sun is in its own shade: no need to ask the shadow map.
    float shadow = wrapped > 0.0 ? Shadow(n) : 1.0;
    vec3 sky = uAmbient * 1.1;
    vec3 ground = uAmbient * 0.7;
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5);
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * shadow;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
    vec3 lit = albedo.rgb * (ambient + uLightColor * wrapped * shadow) + uLightColor * highlight + sky * rim;
    fragColor = vec4(lit, albedo.a);
}
)";

// Unlit (uMode 1) and the background gradient (uMode 2): a program of their own, so the backdrop's many pixels
// interpolate only their texture coordinate and not the lit surfaces' position, normal and shadow coordinate.
inline constexpr const char* PlainFragment = R"(#version 330 core
in vec2 vUv;
uniform int uMode;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uOverTop;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform vec4 uBelowBottom;
uniform vec2 uBand;
out vec4 fragColor;

void main() {
    if (uMode == 2) {
        float v = vUv.y;
        vec4 c = v > uBand.y ? uOverTop
               : v < uBand.x ? uBelowBottom
               : mix(uBottom, uTop, smoothstep(uBand.x, uBand.y, v));
        fragColor = vec4(c.rgb, 1.0);
        return;
    }
    fragColor = uColor * texture(uMainTex, vUv);
}
)";

inline constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* DepthFragment = R"(#version 330 core
void main() {}
)";

// Textured, tinted quads: particles (uRound: a soft disc), world labels and the UI.
inline constexpr const char* SpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* SpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    if (uRound == 1) {
        float d = length(vUv * 2.0 - 1.0);
        fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.35, 1.0, d)));
        return;
    }
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace hopline::platform::shaders
