/*
 * Gives gadget objects their visible parts by looking at which gadget components they carry. Dress
 * runs after an element has been read and assembled, because the helpers use the end markers, the
 * collider's size and the swing's parent rotator. Part creates a child with a mesh and a gadget
 * material, and Beam builds on it to stretch a thin box between two world points. The parts are
 * placed once and afterwards move only with their parents.
 */
#include "course/GadgetLooks.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "course/AirBootsPlatform.h"
#include "course/CourseLooks.h"
#include "course/LadderPlatform.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "course/Zipline.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

using platform::GameObject;
using platform::Mesh;

// Sizes in world units; a radius is half the drawn width, while a thickness is the full width.
constexpr float kBarRadius = 0.09f;
constexpr float kBarLength = 0.9f;
constexpr float kArmThickness = 0.12f;
constexpr float kCableThickness = 0.06f;
constexpr float kPoleRadius = 0.12f;
constexpr float kRailThickness = 0.1f;
constexpr float kRailGap = 0.8f;
constexpr float kRungSpacing = 0.5f;

// The look must be a key of the CourseLooks::Gadget table, since any other name yields a null
// material.
GameObject* Part(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, const char* look) {
    GameObject* part = parent.scene()->CreateGameObject(name, parent.transform());
    part->AddComponent<platform::MeshRenderer>(std::move(mesh), CourseLooks::Gadget(look));
    return part;
}

// A thin box from `from` to `to` (world points), turned about z to lie along them.
GameObject* Beam(GameObject& parent, const char* name, const glm::vec3& from, const glm::vec3& to, float thickness,
                 const char* look) {
    // The box is as long as the distance, centred on the midpoint and turned by the slope. From
    // (0, 0, 0) to (3, 4, 0) it is 5 long, centred on (1.5, 2, 0) and turned about 53 degrees.
    // Only x and y enter the angle, so both points should share one z. Position and angles are set
    // in world space, so the parent's own pose does not shift the beam.
    const glm::vec3 d = to - from;
    GameObject* beam = Part(parent, name, Mesh::Box({glm::length(d), thickness, thickness}), look);
    beam->transform()->SetPosition((from + to) * 0.5f);
    beam->transform()->SetEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    return beam;
}

// Falls back to a unit cube when the element has no box collider, so a part still gets a usable
// size.
glm::vec3 BoxSize(const GameObject& element) {
    auto* box = element.GetComponent<platform::BoxCollider>();
    return box ? box->size() : glm::vec3(1);
}

void DressSwing(Swing& bar) {
    GameObject& element = *bar.gameObject();
    // Seen from the side, the bar is drawn across the way the racers run, so it reads as a bar and not a dot.
    GameObject* grip = Part(element, "Bar", Mesh::Cylinder(kBarRadius, kBarLength), "Swing");
    grip->transform()->SetLocalEulerAngles({0, 0, 90});
    // The rotator is found through the parents, so the bar must already hang from it; a bar
    // without one is drawn alone.
    auto* rotator = element.GetComponentInParent<SwingRotate>();
    if (!rotator) return;
    GameObject& arm = *rotator->gameObject();
    // The arm belongs to the rotator's object and is measured in the current pose. Since the bar
    // is a child of the same rotator, both turn together and the arm keeps reaching the bar.
    Beam(arm, "Arm", arm.transform()->position(), element.transform()->position(), kArmThickness, "SwingRotate");
    Part(arm, "Pivot", Mesh::Sphere(0.2f), "SwingRotate");
}

void DressZipline(Zipline& zipline) {
    auto* start = zipline.startPosition.Get();
    auto* finish = zipline.finishPosition.Get();
    // A cable needs both ends; with either one missing nothing is drawn.
    if (!start || !finish) return;
    Beam(*zipline.gameObject(), "Cable", start->transform()->position(), finish->transform()->position(),
         kCableThickness, "Zipline");
    // Each pulley is a child of its end marker and so sits exactly on the cable's end.
    for (GameObject* end : {start, finish}) Part(*end, "Pulley", Mesh::Sphere(0.18f), "Zipline");
}

void DressLadder(LadderPlatform& ladder) {
    auto* start = ladder.startPosition.Get();
    auto* finish = ladder.finishPosition.Get();
    if (!start || !finish) return;
    const glm::vec3 from = start->transform()->position();
    const glm::vec3 to = finish->transform()->position();
    GameObject& element = *ladder.gameObject();
    // The rails stand side by side in the course plane, facing the camera, with the rungs across them.
    const glm::vec3 side = glm::normalize(glm::cross(to - from, glm::vec3(0, 0, 1))) * (kRailGap / 2);
    // For a ladder going straight up, the cross product points along x, so side is (0.4, 0, 0) and
    // the rails stand 0.8 apart. The ends must differ in x or y, as a line along z has no sideways
    // direction here.
    for (const glm::vec3& offset : {side, -side})
        Beam(element, "Rail", from + offset, to + offset, kRailThickness, "LadderPlatform");
    const float length = glm::length(to - from);
    // Rungs start one spacing above the bottom and stop short of the top: a ladder 2 long gets
    // them at 0.5, 1 and 1.5. The fraction along / length turns that distance into a point on the
    // line, so a slanted ladder works too.
    for (float along = kRungSpacing; along < length; along += kRungSpacing) {
        const glm::vec3 at = from + (to - from) * (along / length);
        Beam(element, "Rung", at - side, at + side, kRailThickness, "LadderPlatform");
    }
}

void DressPole(PolePlatform& pole) {
    const float height = BoxSize(*pole.gameObject()).y;
    // The pole is as tall as the collider, so it shows the full height that can be grabbed.
    Part(*pole.gameObject(), "Pole", Mesh::Cylinder(kPoleRadius, height),
         pole.poleType == PoleType::Dance ? "DancePole" : "PolePlatform");
}

}  // namespace

void GadgetLooks::Dress(GameObject& element) {
    // The checks are independent, so an object carrying several gadget components gets the parts
    // of each.
    if (auto* bar = element.GetComponent<Swing>()) DressSwing(*bar);
    if (auto* zipline = element.GetComponent<Zipline>()) DressZipline(*zipline);
    if (auto* ladder = element.GetComponent<LadderPlatform>()) DressLadder(*ladder);
    if (auto* pole = element.GetComponent<PolePlatform>()) DressPole(*pole);
    if (element.GetComponent<Rope>()) Part(element, "Anchor", Mesh::Box(BoxSize(element)), "Rope");
    if (element.GetComponent<AirBootsPlatform>()) Part(element, "Pad", Mesh::Box(BoxSize(element)), "AirBootsPlatform");
}

}  // namespace hopline
