#include "course/CourseElementReader.h"

#include <array>

#include "course/AirBootsPlatform.h"
#include "course/BreakForce.h"
#include "course/CourseFieldReader.h"
#include "course/DirectionCheck.h"
#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "course/GadgetReaders.h"
#include "course/LadderExit.h"
#include "course/LadderPlatform.h"
#include "course/PolePlatform.h"
#include "course/Ramp.h"
#include "course/Rope.h"
#include "course/RopeExit.h"
#include "course/SlidePlatform.h"
#include "course/SpeedArea.h"
#include "course/Swing.h"
#include "course/Teleport.h"
#include "course/Trampoline.h"
#include "course/Zipline.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

using Json = nlohmann::json;
using Attach = std::function<void(platform::GameObject&)>;

// How far an area's floor stands above the ground it lies on, and how thick it is.
constexpr float kAreaFloorRise = 0.02f;
constexpr float kAreaFloorDepth = 0.2f;

// A named point of an element (a teleport's target, a slide's ends) becomes a child object at that world position.
using Markers = GadgetMarkers;

void ReadTrampoline(CourseFieldReader& r, Trampoline& t, const Markers&) {
    ReadPlatformBase(r, t);
    t.jumpPower = r.Int("jumpPower");
    t.jumpDirection = r.Direction("jumpDirection");
}

void ReadRamp(CourseFieldReader& r, Ramp& ramp, const Markers&) { ReadPlatformBase(r, ramp); }

void ReadSlidePlatform(CourseFieldReader& r, SlidePlatform& s, const Markers& markers) {
    ReadPlatformBase(r, s);
    s.slideSpeedPower = r.Float("slideSpeedPower");
    s.useDistancePower = r.Bool("useDistancePower", false);
    s.distancePower = r.Float("distancePower", 1.0f);
    s.enterRange = r.Float("enterRange", 0.5f);
    if (!s.useDistancePower && !r.Has("distanceStartTransform") && !r.Has("distanceFinishTransform")) return;
    glm::vec3 start = r.Vec3("distanceStartTransform");
    glm::vec3 finish = r.Vec3("distanceFinishTransform");
    // The distance factor divides by the slide's length.
    if (r.ok() && s.useDistancePower && start == finish)
        r.Fail("distanceFinishTransform", "must differ from the start");
    s.distanceStartTransform = markers.At("SlideStart", start);
    s.distanceFinishTransform = markers.At("SlideFinish", finish);
}

void ReadFlipPlatform(CourseFieldReader& r, FlipPlatform& f, const Markers&) {
    f.speedMultiplier = r.Float("speedMultiplier");
    // The factor is divided out again when the contact ends.
    if (r.ok() && f.speedMultiplier == 0) r.Fail("speedMultiplier", "cannot be 0");
}

// A racer keeps an area's effect only while the ground under it carries the area too; an area lying on the
// course's ground gets a floor of its own, a hair above that ground, so running inside it keeps the effect.
void AddAreaFloor(platform::GameObject& area, const ForceArea& settings) {
    const glm::vec3 size = area.GetComponent<platform::BoxCollider>()->size();
    platform::GameObject* floor = area.scene()->CreateGameObject("Floor", area.transform());
    floor->transform()->SetLocalPosition({0, -size.y / 2 + kAreaFloorRise - kAreaFloorDepth / 2, 0});
    floor->SetLayer(platform::Layers::Ground);
    auto* collider = floor->AddComponent<platform::BoxCollider>();
    collider->SetSize({size.x, kAreaFloorDepth, size.z});
    collider->SetFriction(0);
    auto* copy = floor->AddComponent<ForceArea>();
    copy->disableWallDirection = settings.disableWallDirection;
    copy->speedMultiplier = settings.speedMultiplier;
    copy->jumpMultiplier = settings.jumpMultiplier;
}

void ReadForceArea(CourseFieldReader& r, ForceArea& a, const Markers& markers) {
    a.disableWallDirection = r.Bool("disableWallDirection", false);
    a.speedMultiplier = r.Float("speedMultiplier");
    a.jumpMultiplier = r.Float("jumpMultiplier");
    const bool onGround = r.Bool("onGround", false);
    // The area's factors are divided out again when its effect ends.
    if (r.ok() && a.speedMultiplier == 0) r.Fail("speedMultiplier", "cannot be 0");
    if (r.ok() && a.jumpMultiplier == 0) r.Fail("jumpMultiplier", "cannot be 0");
    if (onGround && markers.owner) AddAreaFloor(*markers.owner, a);
}

void ReadSpeedArea(CourseFieldReader& r, SpeedArea& a, const Markers&) {
    a.speedMultiplier = r.Float("speedMultiplier", 1.0f);
}

void ReadTeleport(CourseFieldReader& r, Teleport& t, const Markers& markers) {
    glm::vec3 target = r.Vec3("teleportPosition");
    t.exitDirection = r.Direction("exitDirection");
    t.teleportPosition = markers.At("TeleportTarget", target);
}

void ReadBreakForce(CourseFieldReader& r, BreakForce& b, const Markers&) {
    b.breakPower = r.Float("breakPower");
    b.breakDirection = r.Direction("breakDirection");
}

void ReadDirectionCheck(CourseFieldReader& r, DirectionCheck& d, const Markers&) {
    d.MoveDirection = r.Direction("MoveDirection");
}

// Checks the settings once into a scratch component, and gives back the setter that reads the same (now known
// good) settings into the real component of each course copy: one reading function serves both.
template <class T, void (*Read)(CourseFieldReader&, T&, const Markers&)>
Attach Check(CourseFieldReader& r, const Json& object, const std::string& file) {
    T scratch;
    Read(r, scratch, Markers{});
    return [object, file](platform::GameObject& o) {
        std::string unused;
        CourseFieldReader again(object, file, o.name(), unused);
        Read(again, *o.AddComponent<T>(), Markers{&o});
    };
}

struct ElementKind {
    const char* type;
    bool solid;
    Attach (*check)(CourseFieldReader&, const Json&, const std::string&);
};

// Solid elements are ground a racer stands on; the others are trigger volumes it passes through.
constexpr std::array kKinds{
    ElementKind{"Trampoline", false, Check<Trampoline, ReadTrampoline>},
    ElementKind{"Ramp", true, Check<Ramp, ReadRamp>},
    ElementKind{"SlidePlatform", true, Check<SlidePlatform, ReadSlidePlatform>},
    ElementKind{"FlipPlatform", true, Check<FlipPlatform, ReadFlipPlatform>},
    ElementKind{"ForceArea", false, Check<ForceArea, ReadForceArea>},
    ElementKind{"SpeedArea", false, Check<SpeedArea, ReadSpeedArea>},
    ElementKind{"Teleport", false, Check<Teleport, ReadTeleport>},
    ElementKind{"BreakForce", false, Check<BreakForce, ReadBreakForce>},
    ElementKind{"DirectionCheck", false, Check<DirectionCheck, ReadDirectionCheck>},
    ElementKind{"Swing", false, Check<Swing, ReadSwing>},
    ElementKind{"Zipline", false, Check<Zipline, ReadZipline>},
    ElementKind{"LadderPlatform", false, Check<LadderPlatform, ReadLadderPlatform>},
    ElementKind{"LadderExit", false, Check<LadderExit, ReadLadderExit>},
    ElementKind{"PolePlatform", false, Check<PolePlatform, ReadPolePlatform>},
    ElementKind{"Rope", false, Check<Rope, ReadRope>},
    ElementKind{"RopeExit", false, Check<RopeExit, ReadRopeExit>},
    ElementKind{"AirBootsPlatform", false, Check<AirBootsPlatform, ReadAirBootsPlatform>},
};

}  // namespace

CourseElement ReadCourseElement(const Json& object, const std::string& file, int index, std::string& error) {
    CourseElement element;
    const std::string where = "element " + std::to_string(index);
    CourseFieldReader r(object, file, where, error);
    element.type = r.String("type");
    element.label = element.type + " " + std::to_string(index);
    const ElementKind* kind = nullptr;
    for (const ElementKind& k : kKinds)
        if (element.type == k.type) kind = &k;
    if (!kind) {
        if (r.ok()) r.Fail("type", "unknown element type \"" + element.type + "\"");
        return element;
    }
    CourseFieldReader typed(object, file, where + " (" + element.type + ")", error);
    typed.String("type");
    element.box.position = typed.Vec3("position");
    element.box.size = typed.Size("size");
    element.box.rotation = typed.Vec3("rotation", glm::vec3(0));
    element.solid = kind->solid;
    element.attach = kind->check(typed, object, file);
    typed.RejectUnknownFields();
    return element;
}

}  // namespace hopline
