/*
 * Builds primitive meshes as indexed triangles, wound counter-clockwise seen from the side their
 * normals face. Round shapes go through Lathe, which turns a profile around y: Arc supplies the
 * profile for spheres and capsules, and Cap closes the cylinder's ends. Lathe and Cap append to
 * the mesh they are given, so each offsets its indices by the vertex count it finds on entry.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace hopline::platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A point of a profile revolved around y: its distance from the axis, its height, and the normal's
// outward and upward parts.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Revolves a profile (listed bottom to top) around y; v runs with height over `height` centred on 0.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, float height) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // The first and last columns share their positions but carry u = 0 and u = 1; with a single
    // shared column the last strip would run the whole picture backwards.
    const int columns = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j < columns; ++j) {
            // The seam (u = 0) runs down the back, so a picture's centre faces +z, the front of a figure.
            const float phi = 2 * Pi * j / segments + Pi;
            const glm::vec3 around(std::sin(phi), 0, std::cos(phi));
            mesh.vertices.push_back({around * p.radius + glm::vec3(0, p.y, 0),
                                     glm::normalize(around * p.normal.x + glm::vec3(0, p.normal.y, 0)),
                                     {static_cast<float>(j) / segments, p.y / height + 0.5f}});
        }
    }
    // Each pair of neighbouring rings makes a band of quads, two triangles each. With 16 segments
    // a ring has 17 vertices, so the point above vertex a is a + 17. Writing i + 1 < size keeps an
    // empty profile from wrapping the unsigned count.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i * columns + j);
            const std::uint32_t c = a + columns;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, c, a + 1, c + 1, c});
        }
    }
}

// A flat disc at `y` facing up or down.
void Cap(Mesh& mesh, float radius, float y, bool up, int segments) {
    // The disc has its own rim vertices instead of reusing the wall's, because the normals differ
    // there and sharing them would shade the edge as if it were rounded.
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal(0, up ? 1 : -1, 0);
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2 * Pi * j / segments;
        const glm::vec2 d(std::sin(phi), std::cos(phi));
        mesh.vertices.push_back({{d.x * radius, y, d.y * radius}, normal, d * 0.5f + 0.5f});
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t p = centre + 1 + j;
        if (up)
            mesh.indices.insert(mesh.indices.end(), {centre, p, p + 1});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, p + 1, p});
    }
}

// Quarter arcs of a sphere from `from` to `to` (radians of latitude) at a centre height.
void Arc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps) {
    // Both ends are included, giving steps + 1 points. The cosine and sine of the latitude serve
    // as the normal too, already of unit length.
    for (int i = 0; i <= steps; ++i) {
        const float lat = from + (to - from) * i / steps;
        profile.push_back({radius * std::cos(lat), centreY + radius * std::sin(lat), {std::cos(lat), std::sin(lat)}});
    }
}

}  // namespace

// Every face gets four vertices of its own, 24 in all with 36 indices, so that normals stay flat
// and each face shows the whole picture.
std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // v must not be parallel to n, or the cross product below would be zero; the top and
        // bottom faces therefore take z instead of y.
        const glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, n);  // so that u x v = n: counter-clockwise seen from outside
        const glm::vec3 centre = n * half;
        const glm::vec3 du = u * half;
        const glm::vec3 dv = v * half;
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({centre - du - dv, n, {0, 0}});
        mesh->vertices.push_back({centre + du - dv, n, {1, 0}});
        mesh->vertices.push_back({centre + du + dv, n, {1, 1}});
        mesh->vertices.push_back({centre - du + dv, n, {0, 1}});
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    // A height under two radii is raised to that, so the straight part is never negative; at
    // exactly two radii the capsule is a sphere.
    height = std::max(height, 2 * radius);
    const float straight = height / 2 - radius;
    const int steps = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    // Both arcs have a point at the equator, and the band Lathe puts between those two rings is
    // the straight wall. Radius 0.5 and height 2 give straight = 0.5, so the wall runs from y =
    // -0.5 to 0.5.
    Arc(profile, radius, -straight, -Pi / 2, 0, steps);
    Arc(profile, radius, straight, 0, Pi / 2, steps);
    Lathe(*mesh, profile, segments, height);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    Lathe(*mesh, {{radius, -height / 2, {1, 0}}, {radius, height / 2, {1, 0}}}, segments, height);
    Cap(*mesh, radius, height / 2, true, segments);
    Cap(*mesh, radius, -height / 2, false, segments);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    std::vector<ProfilePoint> profile;
    // Half as many steps from pole to pole as segments around keeps the angles equal: 16 segments
    // give 8 steps, 22.5 degrees each way.
    Arc(profile, radius, 0, -Pi / 2, Pi / 2, std::max(segments / 2, 2));
    Lathe(*mesh, profile, segments, 2 * radius);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 0, -1);
    mesh->vertices = {{{-h.x, -h.y, 0}, n, {0, 0}},
                      {{h.x, -h.y, 0}, n, {1, 0}},
                      {{h.x, h.y, 0}, n, {1, 1}},
                      {{-h.x, h.y, 0}, n, {0, 1}}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// The radius is measured on this mesh, not on the coarse one, so fill the vertices first and call
// this again if they change.
void Mesh::SetLowDetail(std::shared_ptr<Mesh> coarse) {
    _lowDetail = std::move(coarse);
    _radius = 0;
    for (const Vertex& v : vertices) _radius = std::max(_radius, glm::length(v.position));
}

glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0);
    glm::vec3 low(std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) low = glm::min(low, v.position);
    return low;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0);
    // lowest() is the most negative float; min() is the smallest positive one and would be wrong
    // for a mesh wholly below zero.
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const Vertex& v : vertices) high = glm::max(high, v.position);
    return high;
}

}  // namespace hopline::platform
