#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/SwingStopData.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class Swing;

// The pendulum a swing bar hangs from: it turns about z between its two ends, with a speed shaped by its curve
// over the angle, and snaps onto each end before it turns back.
class SwingRotate : public platform::Component {
public:
    glm::vec3 startEular{0};
    glm::vec3 finishEular{0};
    float speed = 90;
    platform::AnimationCurve speedCurve = platform::AnimationCurve::Constant(-1, 1, 1);
    int startDirection = 1;
    float targetAngle = 0;
    float fullTurnTime = 0;
    float swingSpeed = 0;
    bool isPaused = false;
    platform::Ref<Swing> swingPart;
    float jumpRange = 0;
    std::vector<glm::vec3> jumpPath;

    void Start() override;
    void OnApplicationPause(bool pauseStatus) override { isPaused = pauseStatus; }

    Swing* SwingPart();
    int SwingDirection() const { return startDirection; }
    float GetSwingPosition() const;
    SwingStopData CalculateStopTime();
    float GetPozitiveStopPosition() const { return startEular.z > 0 ? startEular.z : finishEular.z; }
    float GetNegativeStopPosition() const { return startEular.z < 0 ? startEular.z : finishEular.z; }
    static float GetZEuler(const glm::vec3& euler);
    float SwingSpeed(const glm::vec3& euler);
    // The seconds the rotator needs, from currentEuler turning in currentDirection, to get past targetAngle.
    float Simulate(glm::vec3 currentEuler, float targetAngle, int currentDirection);
    void CalculateFulltime();
    // The stop data for the given exit side (+1: the racer leaves towards +x).
    SwingStopData StopDataFor(float exitX);

    // Authoring aids: where a racer hanging from the bar lets go, turned `jumpRange` × 180 degrees round the bar,
    // and the simulated flight from there.
    glm::vec3 GetJumpPosition();
    void CalculateJumpPath();
    void ResetPath() { jumpPath.clear(); }

private:
    // Past the target: the angle has gone beyond it in the turning direction.
    static bool IsPast(float zEuler, float target, int direction);
    platform::Task RotationLoop();
};

}  // namespace hopline
