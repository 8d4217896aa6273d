#pragma once
#include <glm/vec3.hpp>

#include "course/CourseFieldReader.h"

namespace hopline::platform {
class GameObject;
}

namespace hopline {

class AirBootsPlatform;
class LadderExit;
class LadderPlatform;
class PlatformBase;
class PolePlatform;
class Rope;
class RopeExit;
class Swing;
class Zipline;

// Where a gadget's named points are made: children of its object at world positions. While a file is only
// being checked there is no object, and nothing is made.
struct GadgetMarkers {
    platform::GameObject* owner = nullptr;
    platform::GameObject* At(const char* name, const glm::vec3& world) const;
};

// The gadget entries of a course file's "elements" list, one reading function per type, named as the components
// name their settings.
void ReadPlatformBase(CourseFieldReader& r, PlatformBase& p);
void ReadSwing(CourseFieldReader& r, Swing& s, const GadgetMarkers& markers);
void ReadZipline(CourseFieldReader& r, Zipline& z, const GadgetMarkers& markers);
void ReadLadderPlatform(CourseFieldReader& r, LadderPlatform& l, const GadgetMarkers& markers);
void ReadPolePlatform(CourseFieldReader& r, PolePlatform& p, const GadgetMarkers& markers);
void ReadRope(CourseFieldReader& r, Rope& rope, const GadgetMarkers& markers);
void ReadAirBootsPlatform(CourseFieldReader& r, AirBootsPlatform& a, const GadgetMarkers& markers);
void ReadLadderExit(CourseFieldReader& r, LadderExit& e, const GadgetMarkers& markers);
void ReadRopeExit(CourseFieldReader& r, RopeExit& e, const GadgetMarkers& markers);

}  // namespace hopline
