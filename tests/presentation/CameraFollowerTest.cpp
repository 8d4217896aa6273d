/*
 * These tests place a follow camera behind a real racer and check where it stands, when it begins
 * to follow and how quickly it catches up. SetCamera puts it at its spot for a new course with
 * following off, AnimateCamera begins the follow, either at once or after a fly-in, and WinCam
 * replaces it with a glide to the winner. Expected positions are built from the model's position
 * plus the height, distance and look-ahead set in SetUp, so changing those numbers changes most of
 * the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

#include "movement/Controller.h"
#include "movement/PlayerState.h"
#include "movement/RacerFactory.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "presentation/CameraFollower.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;

class CameraFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        // The remote values are static and one test switches the fly-in on, so they are put back
        // before each test.
        Remote::RestoreBuiltInValues();
        scene = std::make_unique<platform::Scene>();
        scene->AddSystem<platform::PhysicsWorld>(scene.get());
        RacerSetup setup;
        setup.position = {10, 1, 0};
        racer = RacerFactory::Create(*scene, setup);
        camera = scene->CreateGameObject("Main Camera")->AddComponent<CameraFollower>();
        // Has to come before the frame at the end of SetUp, because the rotation of the first
        // frame is the one SetCamera goes back to.
        camera->transform()->SetEulerAngles({8, 0, 0});
        camera->player = racer;
        camera->speed = 0.4f;
        camera->height = 4;
        camera->zDistance = 30;
        camera->moveDistance = 5;
        scene->RunFrame(Frame);
    }
    void TearDown() override {
        // The scene goes first, so that its objects are torn down while the preferences store is
        // still in place.
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    glm::vec3 Model() const { return racer->GetCurrentAnim()->transform()->position(); }
    glm::vec3 Camera() const { return camera->transform()->position(); }
    // Half a frame is added before the cast so that the count is rounded: 1.6 s is 96 frames even
    // if the division gives 95.999.
    void RunSeconds(float seconds) { scene->RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    static constexpr float Frame = 1.0f / 60.0f;
    std::unique_ptr<platform::Scene> scene;
    Controller* racer = nullptr;
    CameraFollower* camera = nullptr;
};

TEST_F(CameraFollowerTest, ASetCameraStandsBehindAndAboveTheModelLookingAhead) {
    // Turned well away first, so that the check of the rotation fails if SetCamera leaves it
    // alone.
    camera->transform()->SetEulerAngles({0, 40, 0});
    camera->SetCamera();
    EXPECT_FALSE(camera->followPlayer);
    EXPECT_LT(glm::distance(Camera(), Model() + glm::vec3(0, 4, -30) + glm::vec3(5, 0, 0)), 1e-3f);
    EXPECT_LT(glm::distance(camera->transform()->eulerAngles(), glm::vec3(8, 0, 0)), 1e-2f)
        << "back to the rotation of the first frame";
}

TEST_F(CameraFollowerTest, WithoutTheFlyInTheCameraFollowsFromTheCountdown) {
    camera->SetCamera();
    camera->AnimateCamera();
    EXPECT_TRUE(camera->followPlayer);
}

TEST_F(CameraFollowerTest, TheFlyInWaitsFartherOutAndFollowsAfterOnePointSevenSeconds) {
    // Has to be set before SetCamera, which already picks the farther waiting place from it.
    Remote::CameraTween = true;
    camera->SetCamera();
    const glm::vec3 spot = Model() + glm::vec3(0, 4, -30) + glm::vec3(5, 0, 0);
    // The fly-in waits a second zDistance back, 60 behind the model in place of 30.
    EXPECT_LT(glm::distance(Camera(), spot - glm::vec3(0, 0, 30)), 1e-3f);
    camera->AnimateCamera();
    // The two runs end at 1.6 s and 1.8 s, on either side of the moment the follow begins.
    RunSeconds(1.6f);
    EXPECT_FALSE(camera->followPlayer);
    RunSeconds(0.2f);
    EXPECT_TRUE(camera->followPlayer);
    EXPECT_LT(glm::distance(Camera(), spot), 0.05f);
}

TEST_F(CameraFollowerTest, TheSmoothingTimeShortensForAFastRacerAndSnapsWhenFarBehind) {
    struct Case {
        float multiplier;
        float distance;
        float expected;
    };
    // With speed at 0.4 the near cases agree with speed divided by the multiplier, kept between
    // 0.1 and 0.3: 0.4 / 2 gives 0.2, 0.4 / 1 is cut to 0.3 and 0.4 / 10 is raised to 0.1. At
    // distances 40 and 60 the shortest time applies even at normal speed.
    const Case cases[] = {{1, 10, 0.3f}, {2, 10, 0.2f}, {0.5f, 10, 0.3f}, {10, 10, 0.1f}, {1, 40, 0.1f}, {1, 60, 0.1f}};
    for (const Case& c : cases) {
        racer->speedMultiplier = c.multiplier;
        EXPECT_FLOAT_EQ(camera->SmoothTime(c.distance), c.expected) << c.multiplier << " at " << c.distance;
    }
}

TEST_F(CameraFollowerTest, TheLookAheadTurnsOnAWallReachesFartherOnAPoleAndStopsOnAirBoots) {
    camera->SetCamera();
    const glm::vec3 base = Model() + glm::vec3(0, 4, -30);
    struct Case {
        PlayerState state;
        glm::vec3 ahead;
    };
    // The offsets follow from moveDistance 5: reversed on a wall, one and a half times as far on a
    // pole (7.5) and none on air boots.
    const Case cases[] = {{PlayerState::OnGround, {5, 0, 0}},
                          {PlayerState::ClimbingUp, {-5, 0, 0}},
                          {PlayerState::ClimbingDown, {-5, 0, 0}},
                          {PlayerState::OnPole, {7.5f, 0, 0}},
                          {PlayerState::OnAirBoots, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Only the state is written and no frame runs, so the model stays where it was when base
        // was worked out.
        racer->playerState = c.state;
        EXPECT_LT(glm::distance(camera->FollowTarget(), base + c.ahead), 1e-3f) << static_cast<int>(c.state);
    }
}

TEST_F(CameraFollowerTest, TheFollowEasesAfterTheModelAndCatchesUpQuicklyAfterATeleport) {
    camera->SetCamera();
    camera->AnimateCamera();
    // A short hop: the camera eases after it.
    racer->GetRigidbody()->SetPosition(racer->transform()->position() + glm::vec3(3, 0, 0));
    // One frame may close only part of the gap of 3, and more than 1 must be left.
    scene->RunFrame(Frame);
    const float behind = glm::distance(Camera(), camera->FollowTarget());
    EXPECT_GT(behind, 1.0f) << "eased, not jumped";
    RunSeconds(2);
    EXPECT_LT(glm::distance(Camera(), camera->FollowTarget()), 0.05f);

    // Far away: within a few tenths of a second the camera is there again.
    racer->GetRigidbody()->SetPosition(racer->transform()->position() + glm::vec3(80, 0, 0));
    // A jump of 80 lies beyond the distances that get the shortest smoothing time, so 0.4 s is
    // enough to come within 5.
    RunSeconds(0.4f);
    EXPECT_LT(glm::distance(Camera(), camera->FollowTarget()), 5.0f);
}

TEST_F(CameraFollowerTest, TheEndGlideClosesOnTheWinnerUntilTheNextCourse) {
    camera->SetCamera();
    camera->AnimateCamera();
    camera->WinCam(racer);
    EXPECT_FALSE(camera->followPlayer);
    // Measured from the racer's own transform, not from the model as the follow spots are.
    const glm::vec3 target = racer->transform()->position() + glm::vec3(0, 3, -12) + glm::vec3(1, 0, 0);
    RunSeconds(5);
    EXPECT_LT(glm::distance(Camera(), target), 0.01f);
    camera->SetCamera();
    const glm::vec3 placed = Camera();
    // SetCamera also leaves the follow off, so nothing may move the camera and the positions are
    // compared exactly.
    RunSeconds(1);
    EXPECT_EQ(Camera(), placed) << "a new course ends the glide";
}

// A tall window widens the lens until the asked width of course shows across it; a wide one keeps the lens.
TEST_F(CameraFollowerTest, ATallWindowWidensTheLensToShowTheCourseAhead) {
    camera->minViewWidth = 18;
    const float portrait = camera->FieldOfViewFor(540.0f / 960.0f, 34);
    // The width seen at the camera distance of 30 is 2 * 30 * tan(half the vertical angle) *
    // aspect. For 18 units at an aspect of 0.5625 the tangent must be about 0.533, an angle of
    // about 56 degrees. At 34 degrees only about 10 units would show.
    const float shownAcross = 2 * 30 * std::tan(glm::radians(portrait) / 2) * (540.0f / 960.0f);
    EXPECT_NEAR(shownAcross, 18, 0.01f);
    EXPECT_FLOAT_EQ(camera->FieldOfViewFor(960.0f / 540.0f, 34), 34);
    camera->minViewWidth = 0;
    // A width of zero asks for nothing, so even the tall window keeps its 34 degrees.
    EXPECT_FLOAT_EQ(camera->FieldOfViewFor(540.0f / 960.0f, 34), 34);
}

}  // namespace
}  // namespace hopline
