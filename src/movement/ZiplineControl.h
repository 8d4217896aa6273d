#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "movement/IStopControl.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Coroutine.h"

namespace hopline {

class Zipline;
struct RacerParts;

// The racer's side of the zipline: the hook-on below the cable, the ride for the time the cable takes, and letting
// go with a small upward kick at the end or on a jump.
class ZiplineControl : public platform::Component, public IStopControl {
public:
    std::shared_ptr<const RacerParts> parts;
    float multiplier = 1;

    void StartZipline(Zipline* zipline);
    float CalculateZiplineExit(const glm::vec3& finishPosition, const glm::vec3& closestPosition,
                               float ziplineMultiplier) const;
    void UpdateDirection();
    void JumpOnZipline();
    void StopControl() override;

private:
    platform::Task RideTimer(float seconds);
    void LetGo();

    platform::Coroutine _ride;
};

}  // namespace hopline
