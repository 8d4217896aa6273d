/*
 * Tests particle bursts and continuous emission by running scene frames and counting what is
 * alive. The fixture seeds the random streams and places one effect at (1, 2, 3), so an emission
 * without a position can be told from one with it. Two tests guard the split between random
 * streams: effects must not disturb the simulation's numbers, and must draw none at all while
 * particles are switched off.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        Random::InitState(7);
        GameObject* object = scene.CreateGameObject("Effect");
        object->transform()->SetPosition({1, 2, 3});
        fx = object->AddComponent<ParticleSystem>();
        fx->lifetime = 0.5f;
    }
    Scene scene;
    ParticleSystem* fx;
};

TEST_F(ParticleSystemTest, BurstAppearsWhereAskedAndFadesAfterItsLife) {
    fx->Emit(10, {5, 0, 0});
    // A burst exists as soon as Emit returns, before any frame has run.
    ASSERT_EQ(fx->particleCount(), 10);
    for (const auto& p : fx->particles()) EXPECT_EQ(p.position, glm::vec3(5, 0, 0));
    fx->Emit(3);
    EXPECT_EQ(fx->particles().back().position, glm::vec3(1, 2, 3));
    scene.RunFrames(3);
    EXPECT_EQ(fx->particleCount(), 13);
    // Adding 4 times the age gives back the speed lost to falling, which leaves the launch speed.
    for (const auto& p : fx->particles()) EXPECT_GT(p.velocity.y + 4 * p.age, -1e-4f);  // launched upwards
    scene.RunFrames(40);                                                                // past the longest life
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayingEmitsAtItsRateUntilStoppedOrItsDurationEnds) {
    fx->rate = 60;
    fx->Play();
    scene.RunFrames(10);
    // A rate of 60 over ten frames of a sixtieth of a second gives about ten, with one allowed for
    // rounding.
    EXPECT_NEAR(fx->particleCount(), 10, 1);
    // Passing true also clears the particles already in the air.
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    scene.RunFrames(5);
    EXPECT_EQ(fx->particleCount(), 0);

    fx->loop = false;
    fx->duration = 0.1f;
    fx->Play();
    scene.RunFrames(30);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, SwitchedOffKeepsNoParticleDrawsNothingAndStillEndsOnTime) {
    fx->Emit(5);
    fx->loop = false;
    fx->duration = 0.1f;
    fx->rate = 60;
    fx->Play();
    // Copied after Play, so the comparison at the end covers only what happens while particles are
    // off.
    Random::Stream looks = Random::Looks();
    ParticleSystem::SetParticlesOn(false);
    fx->Emit(5);
    scene.RunFrames(30);
    // The switch is shared by all particle systems, so it is turned back on for later tests.
    ParticleSystem::SetParticlesOn(true);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    // Equal next numbers mean the real stream has not advanced since the copy.
    EXPECT_EQ(Random::Looks().NextUInt(), looks.NextUInt());
}

TEST_F(ParticleSystemTest, DrawsFromTheLooksStreamOnly) {
    // Seeded with 7 like the fixture, this stream predicts the simulation's first number; if Emit
    // had taken one, the two would differ.
    Random::Stream simulation(7);
    fx->Emit(20);
    EXPECT_EQ(Random::NextUInt(), simulation.NextUInt());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    fx->maxParticles = 8;
    fx->Emit(50);
    EXPECT_EQ(fx->particleCount(), 8);
}

}  // namespace
}  // namespace hopline::platform
