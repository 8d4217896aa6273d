/*
 * Checks when pointer, key and injected input becomes visible to the game. Input fed between
 * frames, or during one, waits for the next scene frame, where a press lasts for that frame alone
 * while a held button or key stays held. PressReader sits in the scene and records what a
 * component's Update sees, and the tests compare that with Input itself.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

using namespace hopline::platform;

namespace {

// Records what the frame's Update saw.
struct PressReader : Component {
    // Overwritten on every Update, so it is empty again once a frame passes without a press.
    std::optional<glm::vec2> press;
    int presses = 0;
    void Update() override {
        press = Input::PressBegan();
        if (press) ++presses;
    }
};

struct InputTest : ::testing::Test {
    Scene scene;
    // Must stay below scene: members are initialised in the order they are declared, and this one
    // uses the scene.
    PressReader* reader = scene.CreateGameObject("reader")->AddComponent<PressReader>();
    // The centre of this screen is (270, 480), where the Space test expects its tap.
    InputTest() { Input::SetScreenSize(540, 960); }
    void Frame() { scene.RunFrame(1.0f / 60); }
};

}  // namespace

TEST_F(InputTest, PressBelongsToTheNextFrameOnly) {
    Frame();
    Input::FeedPointerDown({100, 200});
    EXPECT_FALSE(Input::PressBegan()) << "not before its frame runs";
    Frame();
    ASSERT_TRUE(reader->press);
    EXPECT_EQ(*reader->press, glm::vec2(100, 200));
    EXPECT_TRUE(Input::GetMouseButton());
    Frame();
    EXPECT_FALSE(reader->press);
    EXPECT_TRUE(Input::GetMouseButton()) << "still held";
    Input::FeedPointerUp({100, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputTest, SpaceIsOnePressAtTheScreenCentreAndKeyRepeatAddsNone) {
    // Puts the pointer away from the centre, so that a tap at the pointer could not pass for one
    // at the centre.
    Input::FeedPointerMove({10, 10});
    Input::FeedKeyDown(KeyCode::Space);
    Frame();
    ASSERT_TRUE(reader->press);
    EXPECT_EQ(*reader->press, glm::vec2(270, 480));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10)) << "the pointer itself did not move";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::FeedKeyDown(KeyCode::Space);  // the key held down repeats
    Frame();
    EXPECT_FALSE(reader->press);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // The key was still held in the last frame, so it takes the release to make the following key
    // down a new press, even with both in one frame.
    Input::FeedKeyUp(KeyCode::Space);
    Input::FeedKeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(reader->press) << "a fresh press taps again";
}

TEST_F(InputTest, InjectedPressDuringAFrameIsReadInTheNextAndOnePressPerFrameCounts) {
    struct Bot : Component {
        void Update() override {
            if (!done) Input::InjectPress({5, 6});
            done = true;
        }
        bool done = false;
    };
    scene.CreateGameObject("bot")->AddComponent<Bot>();
    Frame();
    // The bot injects while this frame is running, so the reader sees nothing yet, whichever
    // component updates first.
    EXPECT_EQ(reader->presses, 0);
    Frame();
    EXPECT_EQ(reader->presses, 1);
    EXPECT_EQ(*reader->press, glm::vec2(5, 6));

    Input::InjectPress({1, 1});
    Input::InjectPress({2, 2});
    Frame();
    EXPECT_EQ(*reader->press, glm::vec2(1, 1)) << "the first press of a frame is the tap";
    // Two injected presses raise the count only from 1 to 2, as they share a frame.
    EXPECT_EQ(reader->presses, 2);
}

TEST(InputResetTest, ATornDownSceneLeavesNoPressBehind) {
    {
        // Input's state is not owned by a scene, so these two entries would reach the next scene's
        // first frame if nothing cleared them between the two.
        Scene scene;
        Input::InjectPress({1, 1});
        Input::FeedKeyDown(KeyCode::Escape);
    }
    Scene scene;
    scene.RunFrame(1.0f / 60);
    EXPECT_FALSE(Input::PressBegan());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}
