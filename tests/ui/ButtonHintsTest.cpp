/*
 * Checks that rows of button hints show the glyphs of the input device last used, first on a row
 * built from layout text alone and then on the screens of the running game. The first test pins
 * down exact icons and key captions. The later ones go through RowIn and ExpectRow, which find a
 * screen's row and compare it with what ButtonHints::GlyphOf returns. In each case an event is fed
 * to the shared Input state, a frame is run so the row can follow, and only then is the row read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiGameTest.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonHints.h"
#include "ui/DailyLoginUi.h"
#include "ui/FinishUi.h"
#include "ui/LocalisedText.h"
#include "ui/MainMenuUi.h"
#include "ui/PauseMenu.h"
#include "ui/SearchUi.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentSearchUI.h"
#include "ui/TournamentUI.h"
#include "ui/UiIcons.h"
#include "ui/UiLayout.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

using platform::Input;
using platform::InputDevice;
using platform::KeyCode;
using platform::PadButton;

// The glyphs of a row, left to right, each with the caption on it.
std::vector<std::pair<platform::Image*, platform::Label*>> GlyphsOf(ButtonHints* hints) {
    // Inactive children are searched too, so a hidden hint keeps its place in the list and index i
    // still belongs to action i.
    std::vector<std::pair<platform::Image*, platform::Label*>> found;
    for (platform::Image* image : hints->gameObject()->GetComponentsInChildren<platform::Image>(true))
        found.emplace_back(image, image->gameObject()->GetComponentInChildren<platform::Label>(true));
    return found;
}

// A row of two hints from a layout (and one the layout gets wrong, left out) on a bare canvas; each fake event of a
// device switches both to that device's glyphs.
TEST(ButtonHintsTest, TheHintsShowTheKeysButtonsOrTapOfTheDeviceLastUsed) {
    platform::PlayerPrefs::OpenInMemory();
    platform::Scene scene;
    Input::Reset();
    // The pointer is the last device used before the row exists, so the first case, a key, is a
    // real change of device.
    Input::FeedPointerDown({10, 10});
    platform::Canvas* canvas = platform::Canvas::Create(scene, "Canvas");
    // Of the four entries, the action "fly" and the bare string "back" are dropped without losing
    // the row, which leaves Select and Back in their written order.
    UiWidgets widgets = UiLayout::BuildFromText(scene, canvas->transform(), R"({"name": "row", "look": "hints",
        "hints": [{"action": "select", "text": "select"}, {"action": "fly", "text": "x"}, "back",
                  {"action": "back", "text": "resume"}]})",
                                                "test");
    ButtonHints* hints = widgets.root()->GetComponent<ButtonHints>();
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->actions(), (std::vector{HintAction::Select, HintAction::Back}));
    // The fields select and back are icon names, selectKey and backKey the captions expected on
    // them. An empty back, as in the two pointer cases, means that the device has no glyph for the
    // action.
    const struct {
        std::function<void()> event;
        InputDevice device;
        const char* select;
        const char* back;
        const char* selectKey;
        const char* backKey;
    } cases[] = {
        {[] { Input::FeedKeyDown(KeyCode::Up); }, InputDevice::Keyboard, "key", "key", "Enter", "Esc"},
        {[] { Input::FeedPadButtonDown(PadButton::West); }, InputDevice::Pad, "pad-south", "pad-east", "", ""},
        {[] {
             Input::FeedPointerDown({20, 20});
         },
         InputDevice::Pointer, "pointer", "", "", ""},
        {[] {
             // A push of the stick counts as using the pad, with no button pressed.
             Input::FeedPadStick({0, -0.9f});
         },
         InputDevice::Pad, "pad-south", "pad-east", "", ""},
        {[] {
             // Scrolling counts as the pointer, just as a press does.
             Input::FeedScroll({0, 1});
         },
         InputDevice::Pointer, "pointer", "", "", ""},
    };
    for (const auto& c : cases) {
        c.event();
        // The row is read after a frame has run, so that it has had the chance to take up the new
        // device.
        scene.RunFrame(1.0f / 60);
        EXPECT_EQ(Input::LastDevice(), c.device);
        EXPECT_EQ(hints->shown(), c.device);
        const auto shown = GlyphsOf(hints);
        // The size must hold before shown[0] and shown[1] are read, so a mismatch ends the test
        // here.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].first->sprite, UiIcons::Get(c.select));
        EXPECT_EQ(shown[1].first->sprite, UiIcons::Get(c.back));
        EXPECT_EQ(shown[1].first->gameObject()->activeSelf(), *c.back != '\0') << "a hint without a glyph is hidden";
        EXPECT_EQ(shown[0].second->text(), c.selectKey);
        EXPECT_EQ(shown[1].second->text(), c.backKey);
        // What shows stands centred in the row, a tap alone as well as two hints.
        const auto texts = hints->gameObject()->GetComponentsInChildren<LocalisedText>(false);
        // The row runs from the first glyph's left edge to the last visible text's right edge. The
        // texts were gathered without the inactive ones, so with the pointer the last is the text
        // of "select".
        const platform::RectTransform* first = shown[0].first->rectTransform();
        const platform::RectTransform* last = texts.back()->GetComponent<platform::RectTransform>();
        // Positions count from the row's middle, so the two edges must be opposite numbers. A
        // glyph at -60 that is 40 wide begins at -80, and the last text must then end at 80.
        EXPECT_FLOAT_EQ(first->anchoredPosition().x - first->size().x / 2,
                        -(last->anchoredPosition().x + last->size().x / 2));
        // All three inputs are put back to rest whichever one the case used, so the next press or
        // push starts fresh.
        Input::FeedKeyUp(KeyCode::Up);
        Input::FeedPadButtonUp(PadButton::West);
        Input::FeedPadStick({0, 0});
    }
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Pause, InputDevice::Pad).icon, "pad-start");
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Pause, InputDevice::Keyboard).caption, "P");
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Jump, InputDevice::Keyboard).caption, "Space");
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Jump, InputDevice::Pointer).icon, "pointer");
}

// Looks at the rows of the game's real screens. RowIn finds a row under a screen's root, and
// ExpectRow takes it through keyboard, pad and pointer.
class ButtonHintsScreensTest : public UiGameTest {
protected:
    // The screen's own row: the child of `root` its layout names so.
    static ButtonHints* RowIn(platform::GameObject* root) {
        // A null root gives null, as does a root without such a child, and ExpectRow reports both
        // as a missing row.
        if (!root) return nullptr;
        // Just the direct children are looked at, so a row deeper down, in a panel inside the
        // screen, is not mistaken for the screen's own.
        for (platform::Transform* child : root->transform()->children())
            if (child->gameObject()->name() == "buttonHints") return child->gameObject()->GetComponent<ButtonHints>();
        return nullptr;
    }

    // The row is there with the screen and shows it, with the screen's own actions, each glyph switching with the
    // device.
    void ExpectRow(const char* screen, platform::GameObject* root, const std::vector<HintAction>& actions) {
        // Every screen shares the checks below, so the trace puts the screen's name into each
        // failure message.
        SCOPED_TRACE(screen);
        ButtonHints* row = RowIn(root);
        // A failed ASSERT leaves this helper but not the calling test, so the remaining screens
        // are still checked.
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(row->actions(), actions);
        // The pointer comes last, so a full pass leaves the next screen to begin with a change to
        // the keyboard.
        const std::pair<std::function<void()>, InputDevice> devices[] = {
            {[] { Input::FeedKeyDown(KeyCode::F1); }, InputDevice::Keyboard},
            {[] { Input::FeedPadButtonDown(PadButton::West); }, InputDevice::Pad},
            {[] {
                 Input::FeedScroll({0, 1});
             },
             InputDevice::Pointer},
        };
        for (const auto& [event, device] : devices) {
            event();
            scene.RunFrame(1.0f / 60);
            // The releases come after the frame, so the row was updated while the key or button
            // was still down.
            Input::FeedKeyUp(KeyCode::F1);
            Input::FeedPadButtonUp(PadButton::West);
            EXPECT_EQ(row->shown(), device);
            const auto glyphs = GlyphsOf(row);
            ASSERT_EQ(glyphs.size(), actions.size());
            for (std::size_t i = 0; i < actions.size(); ++i) {
                // The expected glyph comes from GlyphOf itself, so this checks that the row
                // follows its actions and device; the icon names are pinned down in the first
                // test.
                const ButtonHints::Glyph glyph = ButtonHints::GlyphOf(actions[i], device);
                EXPECT_EQ(glyphs[i].first->sprite, UiIcons::Get(glyph.icon));
                EXPECT_EQ(glyphs[i].first->gameObject()->activeSelf(), !glyph.icon.empty());
            }
        }
    }
};

// Every screen a player meets, on the way from the menu into a race and on each screen the menu leads to.
TEST_F(ButtonHintsScreensTest, EveryScreenShowsTheHintsOfItsOwnActionsForTheDeviceLastUsed) {
    Start(6);
    using A = HintAction;
    const std::vector<A> selectBack{A::Select, A::Back};
    MainMenuUi* menu = ui().mainMenuUi.Get();
    // Each show function opens its screen when the loop reaches it and returns the root that holds
    // the row. The order matters: "tournament search" switches on a part of the tournament screen,
    // which the entry before it has opened.
    const struct {
        const char* screen;
        std::function<platform::GameObject*()> show;
        std::vector<A> actions;
    } screens[] = {
        {"menu", [&] { return menu->gameObject(); }, selectBack},
        {"daily",
         [&] {
             menu->dailyLoginUi->OpenPanel();
             return menu->dailyLoginUi->gameObject();
         },
         selectBack},
        {"store",
         [&] {
             menu->OpenStore();
             return menu->storePanel.Get();
         },
         selectBack},
        {"records",
         [&] {
             ui().ShowPanel(UiPanelType::WorldRecord);
             return ui().worldRecordUi->gameObject();
         },
         selectBack},
        {"tournament",
         [&] {
             ui().ShowPanel(UiPanelType::Tournament);
             return ui().tournamentUi->gameObject();
         },
         selectBack},
        {"tournament search",
         [&] {
             ui().tournamentUi->searchUIGo->gameObject()->SetActive(true);
             return ui().tournamentUi->searchUIGo->gameObject();
         },
         {A::Jump}},
        {"tournament finish",
         [&] {
             ui().ShowPanel(UiPanelType::TournamentFinish);
             return ui().tournamentFinishUi->gameObject();
         },
         selectBack},
        {"finish",
         [&] {
             ui().ShowPanel(UiPanelType::Finish);
             return ui().finishUi->gameObject();
         },
         selectBack},
        {"search",
         [&] {
             ui().ShowPanel(UiPanelType::Search);
             return ui().searchUi->gameObject();
         },
         {A::Jump}},
    };
    for (const auto& s : screens) {
        platform::GameObject* root = s.show();
        // The newly opened screen gets one frame before its row is looked up.
        scene.RunFrame(1.0f / 60);
        ExpectRow(s.screen, root, s.actions);
    }
}

// The race's row shows with the countdown and goes with it; the pause has its own.
TEST_F(ButtonHintsScreensTest, TheRaceShowsHowToJumpAndPauseWhileTheCountdownRuns) {
    Start();
    Press(ui().mainMenuUi->playButton.Get());
    platform::Image* countdown = game().countDownImage.Get();
    ASSERT_TRUE(RunUntil([&] { return Shown(countdown); }, 1200));
    // The row is a direct child of the countdown image's object, so that object serves as the root
    // here.
    ExpectRow("race", countdown->gameObject(), {HintAction::Jump, HintAction::Pause});
    PauseMenu* pause = ui().pauseMenu.Get();
    // Waits for the race proper, up to 600 frames, because the row is expected to be gone by then.
    ASSERT_TRUE(RunUntil([&] { return pause->IsRacing(); }, 600));
    EXPECT_FALSE(Shown(RowIn(countdown->gameObject()))) << "the race itself is left uncovered";
    pause->Pause();
    scene.RunFrame(1.0f / 60);
    ExpectRow("pause", pause->overlay.Get(), {HintAction::Select, HintAction::Back});
}

}  // namespace
}  // namespace hopline
