/*
 * Racers are driven through one trigger volume that carries two course elements, to find out in
 * which order the elements are tried and which of them stop the search. A speed or force area on
 * the same volume serves as the witness. If the racer's speed factor is still 1 after the pass,
 * the other element ended the dispatch, and if it changed, the dispatch went on. Volume builds the
 * trigger in the racer's path, StartRace sets the racer running, and PassGate or RunUntil moves
 * the scene on until the contact is over.
 */
#include <vector>

#include "course/AirBootsPlatform.h"
#include "course/BreakForce.h"
#include "course/Coin.h"
#include "course/DirectionCheck.h"
#include "course/ForceArea.h"
#include "course/LadderExit.h"
#include "course/LevelFinish.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/RopeExit.h"
#include "course/SpeedArea.h"
#include "course/Teleport.h"
#include "course/Trampoline.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using CollisionDispatchTest = RacerFixture;

// A trigger volume across the course at x = 4..5, from the ground to well above a racer's head.
const glm::vec3 Gate(4.5f, 2, 0);
// With the centre at (4.5, 2, 0) this spans y = 0..4 and z = -2..2, so a jumping racer still
// touches the volume.
const glm::vec3 GateSize(1, 4, 4);

// The configure callback sets the element's fields as part of AddElement. A second element is
// added afterwards through the returned component's gameObject, which puts both on the same
// trigger.
template <class T>
T* Volume(RacerFixture& f, const char* name, const std::function<void(T&)>& configure = {}) {
    return f.AddElement<T>(name, Gate, GateSize, true, configure);
}

// Runs until the racer is at x = 6, one unit past the far face of the volume. The result is false
// if it doesn't get there within the limit, so callers assert it before they look at any effect.
bool PassGate(RacerFixture& f, Controller* racer) {
    return f.scene->RunUntil([&] { return racer->transform()->position().x > 6; }, 120, RacerFixture::FrameDelta);
}

// The first pass leaves finishDirection at its default and the second turns it round, so the racer
// itself runs towards +x both times.
TEST_F(CollisionDispatchTest, TheFinishLineCountsALapOnlyWhenCrossedForwards) {
    std::vector<Controller*> laps;
    Controller::LapFinishedEvent.Subscribe([&](Controller* c) { laps.push_back(c); });
    auto* finish = Volume<LevelFinish>(*this, "Finish");
    finish->gameObject()->AddComponent<SpeedArea>()->speedMultiplier = 2;
    StartRace();
    ASSERT_TRUE(PassGate(*this, racer));
    EXPECT_EQ(racer->GetLapCount(), 1);
    EXPECT_EQ(laps, std::vector<Controller*>{racer});
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << "a counted lap ends the dispatch";

    // Backwards: no lap, and the later tests of the same volume act.
    finish->finishDirection = {-1, 0, 0};
    // Puts the racer back before the gate, so that the second pass is a fresh contact. The lap
    // count stays at 1 from the first pass, and only the speed factor should move.
    racer->GetRigidbody()->SetPosition({0, RacerHeight() / 2 + 0.02f, 0});
    ASSERT_TRUE(PassGate(*this, racer));
    EXPECT_EQ(racer->GetLapCount(), 1);
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 2);
}

// Both racers run at the same time. While the first PassGate waits for the player's racer the
// other one moves as well, so the second wait may have little left to do.
TEST_F(CollisionDispatchTest, OnlyThePlayersRacerPicksUpCoins) {
    Volume<Coin>(*this, "Coin")->gameObject()->AddComponent<SpeedArea>()->speedMultiplier = 2;
    Controller* ai = MakeRacer("AI", {0, RacerHeight() / 2 + 0.02f, 0}, true, 1);
    StartRace();
    StartRace(ai);
    ASSERT_TRUE(PassGate(*this, racer));
    ASSERT_TRUE(PassGate(*this, ai));
    EXPECT_EQ(racer->currentCoinCout, 1);
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    EXPECT_EQ(ai->currentCoinCout, 0);
    EXPECT_FLOAT_EQ(ai->speedMultiplier, 2) << "an AI racer passes the coin on to the next tests";
}

TEST_F(CollisionDispatchTest, ADirectionCheckTurnsADisagreeingRacerAndLetsAnAgreeingOneThrough) {
    struct Case {
        glm::vec3 checkDirection;
        PlayerState state;
        glm::vec3 directionAfter;
        float speedAfter;
    };
    // A racer running towards +x that meets a check for -x is turned round, and the speed area
    // isn't reached. A check for +x agrees, so the factor becomes 2. On a zipline the check for -x
    // is passed over: the direction stays +x and the dispatch goes on to the speed area.
    for (const Case& c :
         {Case{{-1, 0, 0}, PlayerState::OnGround, {-1, 0, 0}, 1}, Case{{1, 0, 0}, PlayerState::OnGround, {1, 0, 0}, 2},
          Case{{-1, 0, 0}, PlayerState::OnZipline, {1, 0, 0}, 2}}) {
        Rebuild();
        auto* check =
            Volume<DirectionCheck>(*this, "Check", [&](DirectionCheck& d) { d.MoveDirection = c.checkDirection; });
        check->gameObject()->AddComponent<SpeedArea>()->speedMultiplier = 2;
        StartRace();
        racer->playerState = c.state;
        // Either outcome ends the wait, a changed factor or a turned racer. Waiting for just one
        // of them would time out in the rows that expect the other.
        ASSERT_TRUE(RunUntil([&] { return racer->speedMultiplier != 1 || racer->GetMoveDirection().x < 0; }, 90));
        EXPECT_EQ(racer->GetMoveDirection(), c.directionAfter) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(racer->speedMultiplier, c.speedAfter) << static_cast<int>(c.state);
    }
}

TEST_F(CollisionDispatchTest, ATrampolineLaunchesOncePerContactAndGivesWayToAForceAreaRightAfterAJump) {
    for (bool justJumped : {false, true}) {
        Rebuild();
        auto* trampoline = Volume<Trampoline>(*this, "Trampoline", [](Trampoline& t) {
            t.jumpPower = 25;
            t.jumpDirection = {0, 1, 0};
        });
        trampoline->gameObject()->AddComponent<ForceArea>()->speedMultiplier = 1.5f;
        StartRace();
        // Past x = 3.2 the racer's centre is less than 0.8 from the volume's near face at x = 4,
        // so a jump made here is still fresh when the contact comes.
        ASSERT_TRUE(RunUntil([&] { return Position().x > 3.2f; }, 90));
        if (justJumped) racer->Jump();
        auto* probe = racer->gameObject()->AddComponent<StepProbe>();
        RunFrames(12);
        // The highest rise over the recorded steps is used because gravity takes speed off again
        // straight after a launch. With a power of 25 a launch shows as more than 20, while a
        // plain jump stays near jumpPower.
        float fastestRise = 0;
        for (const glm::vec3& v : probe->velocities) fastestRise = std::max(fastestRise, v.y);
        if (justJumped) {
            EXPECT_LT(fastestRise, racer->jumpPower + 1) << "no launch within 0.1 s of a jump";
            EXPECT_TRUE(racer->IsAreaForceApplyed());
        } else {
            EXPECT_GT(fastestRise, 20) << "launched";
            EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
        }
    }
}

// Each element shares its volume with a speed area: the speed changes only when the element's line lets the
// dispatch go on.
TEST_F(CollisionDispatchTest, GadgetLinesEndTheDispatchOnlyWhenTheyAct) {
    struct Case {
        const char* what;
        std::function<void(platform::GameObject&)> add;
        bool speedApplies;
    };
    // The speed area is put on the object before the gadget, yet a pole or a rope still wins over
    // it. The order of the tests is therefore the dispatch's own and not the order of the
    // components. An exit does nothing for a racer that isn't on its gadget, so it lets the speed
    // area act.
    const Case cases[] = {
        {"pole", [](platform::GameObject& o) { o.AddComponent<PolePlatform>(); }, false},
        {"rope", [](platform::GameObject& o) { o.AddComponent<Rope>(); }, false},
        {"rope exit, not on a rope", [](platform::GameObject& o) { o.AddComponent<RopeExit>(); }, true},
        {"ladder exit, not on a ladder", [](platform::GameObject& o) { o.AddComponent<LadderExit>(); }, true},
        {"teleport", [](platform::GameObject& o) { o.AddComponent<Teleport>(); }, false},
        {"air boots, after the speed area", [](platform::GameObject& o) { o.AddComponent<AirBootsPlatform>(); }, true},
    };
    for (const Case& c : cases) {
        Rebuild();
        auto* area = Volume<SpeedArea>(*this, c.what, [](SpeedArea& s) { s.speedMultiplier = 2; });
        c.add(*area->gameObject());
        StartRace();
        // A gadget that takes the racer holds it in the gate.
        ASSERT_TRUE(RunUntil([&] { return Position().x > 6 || IsGadgetState(racer->GetState()); }, 120)) << c.what;
        EXPECT_FLOAT_EQ(racer->speedMultiplier, c.speedApplies ? 2 : 1) << c.what;
    }
}

// A power of 4 along (-1, 0.5, 0) takes 4 off the forward speed and adds 2 upwards. Had the mass
// of 5 counted, the forward loss would be only 0.8, and the wait for a drop of more than 2 would
// fail.
TEST_F(CollisionDispatchTest, ABreakForceKicksTheVelocityWhateverTheMass) {
    Volume<BreakForce>(*this, "Break", [](BreakForce& b) {
        b.breakPower = 4;
        b.breakDirection = {-1, 0.5f, 0};
    });
    racer->GetRigidbody()->SetMass(5);
    StartRace();
    RunFrames(40);
    const float before = Velocity().x;
    ASSERT_TRUE(RunUntil([&] { return Velocity().x < before - 2; }, 60));
    // The forward drive wins back 6.6 % of the new gap of 4 in one step, about 0.26, so the racer
    // ends near 3.74 below its earlier speed.
    EXPECT_NEAR(Velocity().x, before - 4 + 0.066f * 4, 0.4f);
    EXPECT_GT(Velocity().y, 1);
}

}  // namespace
}  // namespace hopline::test
