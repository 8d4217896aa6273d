/*
 * Reads gadget settings from a course entry into components, checks them, and creates the helper
 * objects a gadget needs. The same functions serve two uses: with an owner in the markers they
 * also build objects, and without one they only read and check. Most range checks run only while
 * r.ok() holds, so an earlier error is not followed by others that stem from it. Settings for
 * components that live on other objects or are added later are first gathered in a local value,
 * which lets them be checked with no object present.
 */
#include "course/GadgetReaders.h"

#include <glm/geometric.hpp>

#include "course/AirBootsPlatform.h"
#include "course/LadderExit.h"
#include "course/LadderPlatform.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/RopeExit.h"
#include "course/RopeSpawn.h"
#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "course/Zipline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// The most segments a rope may have.
constexpr int kMaxRopeSegments = 200;

// A pendulum's speed: slow at the ends, fast through the middle, never 0 so the rotator always arrives.
platform::AnimationCurve PendulumCurve() {
    // The keys run over the angle divided by the start angle. A swing from 60 to -60 degrees
    // begins at 1 with factor 0.35, passes 0 at full speed and ends at -1 with 0.35 again.
    return platform::AnimationCurve({{-1, 0.35f, 0, 0}, {0, 1, 0, 0}, {1, 0.35f, 0, 0}});
}

// The rotator stands at the pivot and the bar hangs from it, so the bar swings round the pivot.
void HangFromRotator(platform::GameObject& bar, SwingRotate& settings, const glm::vec3& pivot, bool on) {
    // The arm is created under the bar's present parent before the bar is moved, so the chain
    // becomes parent, arm, bar and the bar stays in the same branch of the scene.
    platform::GameObject* arm = bar.scene()->CreateGameObject("SwingRotate", bar.transform()->parent());
    // The arm stays inactive until the rotator has its settings and the bar hangs from it, and is
    // switched on as the last step. Activating it earlier would expose a half-configured rotator.
    arm->SetActive(false);
    arm->transform()->SetPosition(pivot);
    auto* rotator = arm->AddComponent<SwingRotate>();
    rotator->startEular = settings.startEular;
    rotator->finishEular = settings.finishEular;
    rotator->speed = settings.speed;
    rotator->startDirection = settings.startDirection;
    rotator->speedCurve = settings.speedCurve;
    // This switches only the component. With rotatorOn false the arm still exists and still holds
    // the bar, but its rotator is disabled.
    rotator->SetEnabled(on);
    bar.transform()->SetParent(arm->transform(), true);
    arm->SetActive(true);
}

void ReadEnds(CourseFieldReader& r, platform::Ref<platform::GameObject>& start,
              platform::Ref<platform::GameObject>& finish, const GadgetMarkers& markers) {
    const glm::vec3 from = r.Vec3("startPosition");
    const glm::vec3 to = r.Vec3("finishPosition");
    // The line's direction divides by its length.
    if (r.ok() && from == to) r.Fail("finishPosition", "must differ from startPosition");
    // Without an owner both markers come back null and the references stay empty, which is
    // expected while only checking.
    start = markers.At("Start", from);
    finish = markers.At("Finish", to);
}

}  // namespace

// The marker is parented first and then placed in world space, so the given point holds wherever
// the owner stands. A null owner gives null instead of an object.
platform::GameObject* GadgetMarkers::At(const char* name, const glm::vec3& world) const {
    if (!owner) return nullptr;
    platform::GameObject* marker = owner->scene()->CreateGameObject(name, owner->transform());
    marker->transform()->SetPosition(world);
    return marker;
}

// The settings shared by the platform gadgets. The component's present exitDirection is passed as
// the default, so an entry without one leaves it unchanged.
void ReadPlatformBase(CourseFieldReader& r, PlatformBase& p) {
    p.disabledXVelocity = r.Bool("disabledXVelocity", false);
    p.exitDirection = r.Direction("exitDirection", p.exitDirection);
}

void ReadSwing(CourseFieldReader& r, Swing& s, const GadgetMarkers& markers) {
    ReadPlatformBase(r, s);
    s.exitForce = r.Vec3("exitForce");
    s.exitGravity = r.Float("exitGravity");
    const glm::vec3 pivot = r.Vec3("pivot");
    // A loose holder for the rotator's settings, attached to no object; HangFromRotator copies its
    // fields into the real component.
    SwingRotate settings;
    settings.startEular = r.Vec3("startEular");
    settings.finishEular = r.Vec3("finishEular");
    settings.speed = r.Float("speed");
    settings.startDirection = r.Int("startDirection", 1);
    settings.speedCurve = PendulumCurve();
    const bool on = r.Bool("rotatorOn", true);
    if (r.ok() && settings.speed <= 0) r.Fail("speed", "must be above 0, or the swing stalls");
    if (r.ok() && settings.startDirection != 1 && settings.startDirection != -1)
        r.Fail("startDirection", "must be 1 or -1");
    // The speed curve is read at the angle over the start end's angle.
    if (r.ok() && settings.startEular.z == 0) r.Fail("startEular", "its z angle cannot be 0");
    // Only z is compared, as that is the angle the bar swings about; equal values would leave it
    // no arc to travel.
    if (r.ok() && settings.startEular.z == settings.finishEular.z) r.Fail("finishEular", "must differ from startEular");
    // The owner is the swing's own object, the bar, and it is moved under the new arm here, after
    // all fields have been read.
    if (markers.owner) HangFromRotator(*markers.owner, settings, pivot, on);
}

void ReadZipline(CourseFieldReader& r, Zipline& z, const GadgetMarkers& markers) {
    ReadPlatformBase(r, z);
    // Reads both ends, refuses a line of no length and fills the two references with markers when
    // there is an owner.
    ReadEnds(r, z.startPosition, z.finishPosition, markers);
    z.speedMultiplier = r.Float("speedMultiplier");
    // The ride's factor is divided out again when the racer lets go.
    if (r.ok() && z.speedMultiplier <= 0) r.Fail("speedMultiplier", "must be above 0");
}

void ReadLadderPlatform(CourseFieldReader& r, LadderPlatform& l, const GadgetMarkers& markers) {
    ReadPlatformBase(r, l);
    ReadEnds(r, l.startPosition, l.finishPosition, markers);
    l.ladderMultiplier = r.Float("ladderMultiplier");
    // The multiplier scales the racer's run speed, so 0 would leave it stuck on the ladder and a
    // negative value would turn the climb round.
    if (r.ok() && l.ladderMultiplier <= 0) r.Fail("ladderMultiplier", "must be above 0");
}

void ReadPolePlatform(CourseFieldReader& r, PolePlatform& p, const GadgetMarkers&) {
    ReadPlatformBase(r, p);
    // The chosen name's place in the list is cast to PoleType, so the list must keep the order of
    // the enum's values. Fire, at index 0, is the default.
    p.poleType = static_cast<PoleType>(r.Name("poleType", {"Fire", "Dance"}, 0));
    p.downGravity = r.Float("downGravity");
    p.exitForce = r.Vec3("exitForce");
    // The slide ends only on the ground below.
    if (r.ok() && p.downGravity <= 0) r.Fail("downGravity", "must be above 0");
}

void ReadRope(CourseFieldReader& r, Rope& rope, const GadgetMarkers& markers) {
    ReadPlatformBase(r, rope);
    rope.exitForce = r.Vec3("exitForce");
    rope.ropeMultiplier = r.Float("ropeMultiplier");
    const glm::vec3 end = r.Vec3("ropeFinishPosition");
    RopeSpawn settings;
    settings.segmentScale = r.Float("segmentScale", settings.segmentScale);
    settings.segmentDrag = r.Float("segmentDrag", settings.segmentDrag);
    if (r.ok() && settings.segmentScale <= 0) r.Fail("segmentScale", "must be above 0");
    if (r.ok() && settings.segmentDrag < 0) r.Fail("segmentDrag", "cannot be below 0");
    // Every segment is a body of its own: a rope of thousands would stall the physics.
    const glm::vec3 top = r.Vec3("position") + glm::vec3(0, -1, 0);
    // The estimate is half the rope's length over the segment scale. A rope 50 long at scale 0.1
    // gives 250 and is refused, while scale 0.25 gives 100 and passes. The check for a scale above
    // 0 has to come first: when it fails, r.ok() is false and this division is skipped.
    if (r.ok() && glm::length(end - top) * 0.5f / settings.segmentScale >= kMaxRopeSegments)
        r.Fail("segmentScale", "gives more than " + std::to_string(kMaxRopeSegments) + " segments");
    // All reading and checking is done above this point, so a check without an owner reports the
    // same errors as a real build.
    if (!markers.owner) return;
    markers.At("rope_platform", markers.owner->transform()->position());
    auto* spawn = markers.owner->AddComponent<RopeSpawn>();
    spawn->segmentScale = settings.segmentScale;
    spawn->segmentDrag = settings.segmentDrag;
    // The spawn component gets the rope's end as a marker object under the owner, not as a plain
    // point.
    spawn->ropeFinishPosition = markers.At("RopeFinish", end);
}

void ReadAirBootsPlatform(CourseFieldReader& r, AirBootsPlatform& a, const GadgetMarkers&) {
    ReadPlatformBase(r, a);
    // The component's own values are the defaults for all three forces, so an entry needs to give
    // only those it changes.
    a.airForce = r.Float("airForce", a.airForce);
    a.forceAcceleration = r.Float("forceAcceleration", a.forceAcceleration);
    a.maxAirForce = r.Float("maxAirForce", a.maxAirForce);
    if (r.ok() && a.maxAirForce <= 0) r.Fail("maxAirForce", "must be above 0");
}

// The exits take no settings from the entry; the functions keep the common signature so these
// types can be read like the other gadgets.
void ReadLadderExit(CourseFieldReader&, LadderExit&, const GadgetMarkers&) {}
void ReadRopeExit(CourseFieldReader&, RopeExit&, const GadgetMarkers&) {}

}  // namespace hopline
