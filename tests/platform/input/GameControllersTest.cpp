/*
 * Checks the path from SDL controller events through GameControllers into Input, where the game
 * reads them as actions. Most tests hand made-up events straight to GameControllers::Handle, and
 * the last one attaches a virtual joystick so that SDL sends its own. What is handled shows in
 * Input only after the scene runs its next frame, so each test feeds, runs a frame, then looks.
 * Input is shared by the whole program and is reset before each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/GameControllers.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// A controller of our own making: the events SDL's game-controller layer would send, handed to the watch.
class FakeController {
public:
    static void Button(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        GameControllers::Handle(e);
    }
    // Down and up both arrive before the next frame, so a press shorter than a frame must still be
    // seen as an action.
    static void Press(Uint8 button) {
        Button(button, true);
        Button(button, false);
    }
    static void Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        GameControllers::Handle(e);
    }
    static void Unplugged() {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        // This id belongs to no controller the test opened; the removal event alone must release
        // what is held.
        e.cdevice.which = 12345;
        GameControllers::Handle(e);
    }
};

class GameControllersTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    // Events belong to the next frame.
    void Frame() { scene.RunFrame(1.0f / 60); }

    Scene scene;
};

TEST_F(GameControllersTest, EachButtonIsTheGamesActionForItsPlace) {
    // The south button is listed twice because one press has to give both a tap and a submit.
    const struct {
        Uint8 button;
        std::function<bool()> action;
        const char* what;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Input::TapDown, "the south button taps"},
        {SDL_CONTROLLER_BUTTON_A, Input::SubmitDown, "the south button presses the focused button"},
        {SDL_CONTROLLER_BUTTON_B, Input::BackDown, "the east button backs out"},
        {SDL_CONTROLLER_BUTTON_START, Input::PauseDown, "Start pauses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeController::Press(c.button);
        EXPECT_FALSE(c.action()) << "not before its frame";
        Frame();
        EXPECT_TRUE(c.action());
        Frame();
        EXPECT_FALSE(c.action()) << "one press is one action";
    }
    FakeController::Press(SDL_CONTROLLER_BUTTON_B);
    Frame();
    EXPECT_FALSE(Input::TapDown()) << "only the south button taps";
}

TEST_F(GameControllersTest, TheDpadAndTheStickMoveTheFocusOneStepPerPush) {
    FakeController::Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Frame();
    // Moves use y up, so down is -1.
    EXPECT_EQ(Input::MoveDown(), glm::ivec2(0, -1));

    // Pushed right past half way: one move, however long it stays there or wobbles near the edge.
    FakeController::Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Frame();
    EXPECT_EQ(Input::MoveDown(), glm::ivec2(1, 0));
    // 12000 is under half of the full 32767, yet it does not count as letting go, so the rise to
    // 31000 is no second push. Letting go needs a lower value than starting a push.
    FakeController::Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000);
    FakeController::Axis(SDL_CONTROLLER_AXIS_LEFTX, 31000);
    Frame();
    EXPECT_FALSE(Input::MoveDown());
    // Back to rest, then up (SDL's y points down).
    FakeController::Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // This is the lowest 16-bit value, and its negation does not fit in 16 bits, so turning y over
    // needs a wider type.
    FakeController::Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Frame();
    EXPECT_EQ(Input::MoveDown(), glm::ivec2(0, 1));
}

TEST_F(GameControllersTest, AnUnpluggedControllerLetsGoOfItsButtonsAndLosingTheWindowFocusIsHeard) {
    FakeController::Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_TRUE(Input::GetPadButton(PadButton::South));
    FakeController::Unplugged();
    Frame();
    EXPECT_FALSE(Input::GetPadButton(PadButton::South));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    GameControllers::Handle(focus);
    Frame();
    EXPECT_TRUE(Input::FocusLost());
    Frame();
    EXPECT_FALSE(Input::FocusLost());
}

TEST_F(GameControllersTest, AControllerPluggedInWhileTheGameRunsIsOpenedAndItsButtonsArrive) {
    GameControllers::Start();
    // Real controllers may be plugged into the machine, so the counts below are compared with this
    // one.
    const int before = GameControllers::Connected();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Pumping is enough for the new device to be noticed; the test never polls the event queue.
    SDL_PumpEvents();
    ASSERT_EQ(GameControllers::Connected(), before + 1);

    // SDL finds a joystick by instance id only if it is open, so a non-null result shows that the
    // controller was opened and not merely counted.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    // A virtual button's new state becomes an event only when the joysticks are updated.
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    Frame();
    EXPECT_TRUE(Input::PauseDown());

    SDL_JoystickDetachVirtual(device);
    SDL_PumpEvents();
    EXPECT_EQ(GameControllers::Connected(), before);
    // Nothing here takes events off the queue, so they are dropped before they can reach a later
    // test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace
}  // namespace hopline::platform
