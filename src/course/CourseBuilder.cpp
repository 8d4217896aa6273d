/*
 * Translates a course definition into a tree of objects under one root, with holders for geometry,
 * elements, markers, props and coin layouts, and fills in the Level that points to the parts a
 * race needs. The small helpers set the pattern: Child places an object in world space, Volume
 * adds its collider and layer, and Draw gives it a mesh, while pads, turf and the banner are
 * placed relative to their volume and so turn with it. Instantiate runs the builders in turn, then
 * the navigation hook, and activates the root last.
 */
#include "course/CourseBuilder.h"

#include <algorithm>

#include "course/CoinPath.h"
#include "course/CourseDefinition.h"
#include "course/CourseLooks.h"
#include "course/ElementDressing.h"
#include "course/GadgetLooks.h"
#include "course/Level.h"
#include "course/LevelFinish.h"
#include "course/TriggerInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/spline/SplineComputer.h"

namespace hopline {
namespace {

using platform::GameObject;
namespace Layers = platform::Layers;

// Trigger elements are drawn as a pad this high on the floor of their volume.
constexpr float kPadHeight = 0.25f;
// The finish banner's thickness, and its distance behind the track.
constexpr float kBannerDepth = 0.3f;
// The turf on top of walkable ground.
constexpr float kTurfDepth = 0.4f;

// The position is in world space although the object has a parent; holders are given the root's
// own position and so add no offset.
GameObject* Child(platform::Scene& scene, GameObject* parent, const std::string& name, const glm::vec3& position) {
    GameObject* object = scene.CreateGameObject(name, parent->transform());
    object->transform()->SetPosition(position);
    return object;
}

// The box's centre and rotation go on the transform and only its size on the collider, so whatever
// is parented to the object works in the box's own axes, with the origin at its centre.
GameObject* Volume(platform::Scene& scene, GameObject* parent, const std::string& name, const CourseBox& box,
                   bool trigger, int layer) {
    GameObject* object = Child(scene, parent, name, box.position);
    object->transform()->SetLocalEulerAngles(box.rotation);
    object->SetLayer(layer);
    auto* collider = object->AddComponent<platform::BoxCollider>();
    collider->SetSize(box.size);
    collider->SetIsTrigger(trigger);
    // Only the controller decides how fast a racer runs: the course never rubs against it.
    collider->SetFriction(0);
    return object;
}

platform::MeshRenderer* Draw(GameObject* object, std::shared_ptr<platform::Mesh> mesh,
                             std::shared_ptr<platform::Material> material) {
    return object->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

// A flat pad on the floor of a trigger volume, so the player sees where it acts.
void DrawPad(platform::Scene& scene, GameObject* volume, const CourseBox& box,
             std::shared_ptr<platform::Material> material) {
    GameObject* pad = scene.CreateGameObject("Pad", volume->transform());
    // For a volume 4 high the pad's centre is at -2 + 0.125 = -1.875, so its underside meets the
    // volume's floor at -2.
    pad->transform()->SetLocalPosition({0, -box.size.y / 2 + kPadHeight / 2, 0});
    Draw(pad, platform::Mesh::Box({box.size.x, kPadHeight, box.size.z}), std::move(material));
}

// A walkable block shows a layer of turf on its top and rock on its sides; a wall is rock all over. Blocks never
// move, so the renderer draws them merged.
void DrawBlock(platform::Scene& scene, GameObject* block, const CourseGeometry& g) {
    const glm::vec3 size = g.box.size;
    // The turf is carved out of the block's height, so the drawn shape matches the collider: a
    // ground block 2 high gets turf 0.4 thick centred at 0.8 and a body 1.6 high centred at -0.2.
    const float turf = g.look == SurfaceLook::Ground ? std::min(kTurfDepth, size.y) : 0.0f;
    if (turf > 0) {
        GameObject* top = scene.CreateGameObject("Top", block->transform());
        top->transform()->SetLocalPosition({0, size.y / 2 - turf / 2, 0});
        Draw(top, platform::Mesh::Box({size.x, turf, size.z}), CourseLooks::Surface(SurfaceLook::Ground))->isStatic =
            true;
    }
    // A ground block no higher than the turf layer is all turf and needs no body.
    if (size.y - turf <= 0) return;
    GameObject* body = scene.CreateGameObject("Body", block->transform());
    body->transform()->SetLocalPosition({0, -turf / 2, 0});
    Draw(body, platform::Mesh::Box({size.x, size.y - turf, size.z}), CourseLooks::Surface(SurfaceLook::Side))
        ->isStatic = true;
}

void BuildGeometry(platform::Scene& scene, GameObject* root, const CourseDefinition& course) {
    GameObject* holder = Child(scene, root, "Geometry", root->transform()->position());
    for (std::size_t i = 0; i < course.geometry.size(); ++i) {
        const CourseGeometry& g = course.geometry[i];
        GameObject* block = Volume(scene, holder, "Ground " + std::to_string(i), g.box, false, Layers::Ground);
        DrawBlock(scene, block, g);
        ElementDressing::DressBlock(*block, g, course);
    }
}

void BuildElements(platform::Scene& scene, GameObject* root, const CourseDefinition& course) {
    GameObject* holder = Child(scene, root, "Elements", root->transform()->position());
    for (const CourseElement& e : course.elements) {
        // Solidity decides both settings: a solid element collides and counts as ground, any other
        // is a trigger on the default layer.
        GameObject* object =
            Volume(scene, holder, e.label, e.box, !e.solid, e.solid ? Layers::Ground : Layers::Default);
        // The setter must not be empty, since calling an empty std::function throws. It runs
        // before the dressing, so the component and its settings are already on the object by
        // then.
        e.attach(*object);
        GadgetLooks::Dress(*object);
        ElementDressing::Dress(*object, e);
        auto look = CourseLooks::Element(e.type);
        // A type without a look of its own shows just what the dressing calls may have added.
        if (!look) continue;
        if (e.solid)
            Draw(object, platform::Mesh::Box(e.box.size), look);
        else
            DrawPad(scene, object, e.box, look);
    }
}

void BuildFinish(platform::Scene& scene, GameObject* root, const CourseFinish& finish) {
    GameObject* line = Volume(scene, root, "Finish", finish.box, true, Layers::Default);
    auto* levelFinish = line->AddComponent<LevelFinish>();
    levelFinish->finishDirection = finish.finishDirection;
    levelFinish->isTeleportFinish = finish.isTeleportFinish;
    levelFinish->teleportDirection = finish.teleportDirection;
    // Only a teleport finish gets a target object; it is a child of the line but keeps the
    // authored world position.
    if (finish.isTeleportFinish)
        levelFinish->teleportPosition = Child(scene, line, "TeleportTarget", finish.teleportPosition);
    DrawPad(scene, line, finish.box, CourseLooks::Finish());
    // A striped banner stands at the back of the track, so the line shows from afar and above the racers.
    GameObject* banner = scene.CreateGameObject("Banner", line->transform());
    // For a finish 6 deep the banner's centre is at 3.3, so it spans 3.15 to 3.45 and stays clear
    // of the trigger.
    banner->transform()->SetLocalPosition({0, 0, finish.box.size.z / 2 + kBannerDepth});
    Draw(banner, platform::Mesh::Box({finish.box.size.x + 0.4f, finish.box.size.y, kBannerDepth}),
         CourseLooks::Finish());
}

void BuildMarkers(platform::Scene& scene, GameObject* root, const CourseDefinition& course) {
    GameObject* holder = Child(scene, root, "Markers", root->transform()->position());
    for (std::size_t i = 0; i < course.rootMotion.size(); ++i) {
        const CourseRootMotion& m = course.rootMotion[i];
        GameObject* marker = Volume(scene, holder, "RootMotion " + std::to_string(i), m.box, true,
                                    m.end ? Layers::ClimbEnd : Layers::Default);
        // Start and end markers share the tag; the layer tells them apart.
        marker->SetTag("RootMotion");
    }
    for (const CourseAITrigger& t : course.aiTriggers) {
        GameObject* volume = Volume(scene, holder, t.label, t.box, true, Layers::AITrigger);
        // A volume without a hint has an empty setter, which would throw if called.
        if (t.attach) t.attach(*volume);
    }
}

// A coin layout object with one child per path, placed at the path's start and carrying its curve; the coins are
// laid along it when the race's layout is filled.
GameObject* BuildCoinLayout(platform::Scene& scene, GameObject* root, const char* name,
                            const std::vector<CourseCoinPath>& paths) {
    // Without paths the level's pointer to this layout is null, so its users must allow for that.
    if (paths.empty()) return nullptr;
    GameObject* layout = Child(scene, root, name, root->transform()->position());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const CourseCoinPath& p = paths[i];
        // Each path needs at least one point, as the first one places the object.
        GameObject* line = Child(scene, layout, "CoinPath " + std::to_string(i), p.points.front());
        std::vector<glm::vec3> local;
        // World points become offsets from the first, because the object already stands there:
        // (10, 2, 0) and (14, 2, 0) turn into (0, 0, 0) and (4, 0, 0).
        for (const glm::vec3& point : p.points) local.push_back(point - p.points.front());
        line->AddComponent<platform::SplineComputer>()->SetPoints(std::move(local));
        auto* path = line->AddComponent<CoinPath>();
        path->coinType = static_cast<CoinType>(p.coinType);
        path->coinDisance = p.coinDisance;
    }
    return layout;
}

GameObject* BuildProps(platform::Scene& scene, GameObject* root, const CourseDefinition& course) {
    if (course.props.empty()) return nullptr;
    GameObject* holder = Child(scene, root, "Props", root->transform()->position());
    // Hidden until the race manager says whether the developer panel wants them.
    holder->SetActive(false);
    for (std::size_t i = 0; i < course.props.size(); ++i) {
        const CourseProp& p = course.props[i];
        // Props get no collider here, so they are scenery without contact.
        GameObject* prop = Child(scene, holder, "Prop " + std::to_string(i), p.box.position);
        prop->transform()->SetLocalEulerAngles(p.box.rotation);
        std::shared_ptr<platform::Mesh> mesh;
        switch (p.shape) {
            case PropShape::Box:
                mesh = platform::Mesh::Box(p.box.size);
                break;
            case PropShape::Cylinder:
                // Size holds diameters, not radii, and z plays no part: a size of (2, 3, 2) gives
                // radius 1 and height 3.
                mesh = platform::Mesh::Cylinder(p.box.size.x / 2, p.box.size.y);
                break;
            case PropShape::Sphere:
                mesh = platform::Mesh::Sphere(p.box.size.x / 2);
                break;
        }
        Draw(prop, std::move(mesh), CourseLooks::Prop(p.color));
    }
    return holder;
}

}  // namespace

Level* CourseBuilder::Instantiate(const CourseDefinition& course, platform::Scene& scene,
                                  const AddNavigation& addNavigation) {
    GameObject* root = scene.CreateGameObject("Level " + course.name);
    root->SetActive(false);
    auto* level = root->AddComponent<Level>();
    level->startPosition = Child(scene, root, "Start", course.startPosition);
    level->startDirection = course.startDirection;
    // This is the centre of the finish volume, not a point on its floor.
    level->finishPosition = course.finish.box.position;
    BuildGeometry(scene, root, course);
    BuildElements(scene, root, course);
    BuildFinish(scene, root, course.finish);
    BuildMarkers(scene, root, course);
    level->normalGoldPath = BuildCoinLayout(scene, root, "NormalGoldPath", course.normalGoldPath);
    level->bonusGoldPath = BuildCoinLayout(scene, root, "BonusGoldPath", course.bonusGoldPath);
    level->props = BuildProps(scene, root, course);
    // The hook comes after all builders, so it finds the complete course under the root, still
    // inactive.
    if (addNavigation) addNavigation(*root);
    root->SetActive(true);
    return level;
}

}  // namespace hopline
