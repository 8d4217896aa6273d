/*
 * Builds the extra shapes and sparks that tell a player what an element does, or that a block is
 * hanging. Dress picks a builder by the element's type string and leaves other types bare, while
 * DressBlock decides from the course geometry whether a block needs chains. Each builder creates
 * child objects through Part, in coordinates local to the element whose centre is the origin, and
 * gives them a mesh through Draw. Materials come from two caches keyed by name, so repeated
 * elements share them.
 */
#include "course/ElementDressing.h"

#include <cmath>
#include <map>
#include <string>

#include "course/CourseDefinition.h"
#include "course/ScrollingChevrons.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Material;
using platform::ShaderKind;

constexpr int kChevrons = 3;
constexpr float kChevronArm = 0.7f;
constexpr int kCoils = 4;
// Chains run this far up from a hanging block, out of the picture.
constexpr float kChainLength = 16;

// The name alone is the cache key. The colour counts only on the first call for a name, and a
// later call with the same name and another colour gets the first material back, so each colour
// needs its own name. Lit has a separate map, so the two kinds never mix.
std::shared_ptr<Material> Flat(const platform::Color& color, const char* name) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    auto& material = made[name];
    if (!material) material = Material::Create(ShaderKind::Unlit, color, name);
    return material;
}

std::shared_ptr<Material> Lit(const platform::Color& color, const char* name) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    auto& material = made[name];
    if (!material) material = Material::Create(ShaderKind::Lit, color, name);
    return material;
}

// Position and angle are local to the parent, so the part follows the element when it moves or
// turns. The angle is in degrees about z, the axis across the course plane.
GameObject* Part(GameObject& parent, const char* name, const glm::vec3& at, float angle = 0) {
    GameObject* part = parent.scene()->CreateGameObject(name, parent.transform());
    part->transform()->SetLocalPosition(at);
    part->transform()->SetLocalEulerAngles({0, 0, angle});
    return part;
}

// Dressing casts no shadows, since it is only decoration on top of the element's own shape.
void Draw(GameObject& part, std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<Material> material) {
    auto* renderer = part.AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
    renderer->castShadows = false;
}

// Chevrons standing across the area, behind the racers' lanes, streaming in the running direction.
void SpeedChevrons(GameObject& element, const CourseBox& box) {
    // The band sits 0.2 inside the far z face, and the scroll component goes on the band, which is
    // the parent of all the chevrons.
    GameObject* band = Part(element, "Chevrons", {0, 0, box.size.z / 2 - 0.2f});
    auto* scroll = band->AddComponent<ScrollingChevrons>();
    const auto material = Flat(Color32(255, 150, 30), "Speed Chevron");
    const auto bar = platform::Mesh::Box({kChevronArm, 0.18f, 0.1f});
    for (int i = 0; i < kChevrons; ++i) {
        // Spaces the chevrons evenly from the left edge and leaves the right edge free. With a
        // halfBand of 3 they start at -3, -1 and 1, so the gap from the last one to the right edge
        // equals the gap between neighbours.
        const float x = -scroll->halfBand + (2 * scroll->halfBand) * static_cast<float>(i) / kChevrons;
        GameObject* chevron = Part(*band, "Chevron", {x, 0, 0});
        // Half an arm's length projected on each axis at 45 degrees: 0.35 * 0.7071 is about 0.247.
        // Shifting the arm centres by this much makes both arms end at the chevron's origin,
        // forming a tip that points along +x.
        const float reach = kChevronArm / 2 * 0.7071f;
        Draw(*Part(*chevron, "Arm", {-reach, reach, 0}, -45), bar, material);
        Draw(*Part(*chevron, "Arm", {-reach, -reach, 0}, 45), bar, material);
    }
}

// A zig-zag coil at the front and the back of the pad, under a dark plate the racer lands on.
void TrampolineSpring(GameObject& element, const CourseBox& box) {
    const auto steel = Lit(Color32(70, 70, 80), "Spring");
    const float coil = box.size.y / kCoils;
    const auto bar = platform::Mesh::Box({box.size.x * 0.5f, 0.08f, 0.08f});
    for (float z : {-box.size.z / 2 + 0.4f, box.size.z / 2 - 0.4f}) {
        for (int i = 0; i < kCoils; ++i) {
            // Centres each bar in its quarter of the height. For a pad 1 high, coil is 0.25 and
            // the bars lie at -0.375, -0.125, 0.125 and 0.375; the alternating tilt of 20 degrees
            // makes the zig-zag.
            const float y = -box.size.y / 2 + coil * (static_cast<float>(i) + 0.5f);
            Draw(*Part(element, "Coil", {0, y, z}, i % 2 == 0 ? 20.0f : -20.0f), bar, steel);
        }
    }
    // The plate is centred on the top face and slightly wider than the pad, so its edges show past
    // the sides.
    Draw(*Part(element, "Plate", {0, box.size.y / 2, 0}), platform::Mesh::Box({box.size.x * 1.05f, 0.08f, box.size.z}),
         Lit(Color32(40, 40, 48), "Trampoline Plate"));
}

void Rising(GameObject& element, const CourseBox& box, const platform::Color& color, float rate) {
    for (float x : {-box.size.x / 3, 0.0f, box.size.x / 3}) {
        GameObject* emitter = Part(element, "Sparks", {x, -box.size.y / 2 + 0.2f, box.size.z / 2 - 0.5f});
        auto* sparks = emitter->AddComponent<platform::ParticleSystem>();
        sparks->startColor = color;
        sparks->endColor = glm::vec4(glm::vec3(color), 0);
        sparks->startSize = 0.22f;
        sparks->endSize = 0.05f;
        sparks->lifetime = 1.4f;
        // Speed times lifetime equals the box height, so a spark covers that distance as it fades:
        // a box 2.8 high gives speed 2, and 2 * 1.4 is 2.8 again. Change the two 1.4 values
        // together. Zero gravity keeps the speed from changing on the way.
        sparks->speed = box.size.y / 1.4f;
        sparks->spread = 0.15f;
        sparks->gravity = 0;
        sparks->rate = rate;
        sparks->playOnAwake = true;
    }
}

void TeleportGlow(GameObject& element, const CourseBox& box) {
    auto glow = Flat(Color32(120, 255, 235, 80), "Teleport Glow");
    // The glow is 0.6 larger than the box on each axis, so it stands out 0.3 beyond every face.
    Draw(*Part(element, "Glow", {0, 0, 0}), platform::Mesh::Box(box.size + glm::vec3(0.6f, 0.6f, 0.6f)), glow);
    Rising(element, box, Color32(160, 255, 240, 230), 8);
}

// True when the boxes overlap in x and the block's bottom is within 0.05 of the other's top. A
// block centred at y 3 and 2 high has its bottom at 2, so it rests on a box whose top is at 2.
// Boxes that only meet edge to edge in x do not count, and z is not compared.
bool RestsOn(const CourseBox& block, const CourseBox& other) {
    const float bottom = block.position.y - block.size.y / 2;
    const float top = other.position.y + other.size.y / 2;
    const bool across = std::abs(block.position.x - other.position.x) < (block.size.x + other.size.x) / 2;
    return across && std::abs(bottom - top) < 0.05f;
}

}  // namespace

void ElementDressing::Dress(GameObject& element, const CourseElement& e) {
    if (e.type == "SpeedArea")
        SpeedChevrons(element, e.box);
    else if (e.type == "Trampoline")
        TrampolineSpring(element, e.box);
    else if (e.type == "ForceArea")
        Rising(element, e.box, Color32(255, 170, 60, 230), 10);
    else if (e.type == "Teleport")
        TeleportGlow(element, e.box);
}

void ElementDressing::DressBlock(GameObject& block, const CourseGeometry& g, const CourseDefinition& course) {
    const CourseBox& box = g.box;
    // A block whose bottom is at 0.5 or lower counts as standing and gets no chains, whatever lies
    // below it.
    if (box.position.y - box.size.y / 2 <= 0.5f) return;
    // The block is told apart from the others by address, so g should refer to an entry of
    // course.geometry itself and not to a copy.
    for (const CourseGeometry& other : course.geometry)
        if (&other != &g && RestsOn(box, other.box)) return;
    const auto chain = Lit(Color32(60, 60, 66), "Chain");
    const auto link = platform::Mesh::Cylinder(0.09f, kChainLength, 8);
    // Two chains at a third of the width either side of the middle. A cylinder is placed by its
    // centre, so lifting it half its length above the top face makes it start exactly there.
    for (float x : {-box.size.x / 3, box.size.x / 3})
        Draw(*Part(block, "Chain", {x, box.size.y / 2 + kChainLength / 2, -box.size.z / 2 + 0.6f}), link, chain);
}

}  // namespace hopline
