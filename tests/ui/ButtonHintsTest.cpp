#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/ButtonHints.h"
#include "ui/UiIcons.h"

namespace hopline {
namespace {

using platform::Input;
using platform::InputDevice;
using platform::KeyCode;
using platform::PadButton;

// A row of two hints on a bare canvas; each fake event of a device switches both to that device's glyphs.
TEST(ButtonHintsTest, TheHintsShowTheKeysButtonsOrTapOfTheDeviceLastUsed) {
    platform::PlayerPrefs::OpenInMemory();
    platform::Scene scene;
    Input::Reset();
    Input::FeedPointerDown({10, 10});
    platform::Canvas* canvas = platform::Canvas::Create(scene, "Canvas");
    ButtonHints* hints =
        ButtonHints::Build(scene, canvas->transform(), {0.5f, 0.5f}, {0, 0},
                           {{HintAction::Select, "select"}, {HintAction::Back, "resume"}}, platform::Color(1));
    const auto glyphs = [hints] {
        std::vector<std::pair<platform::Image*, platform::Label*>> found;
        std::vector<platform::Image*> images = hints->gameObject()->GetComponentsInChildren<platform::Image>(true);
        for (platform::Image* image : images)
            found.emplace_back(image, image->gameObject()->GetComponentInChildren<platform::Label>(true));
        return found;
    };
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
             Input::FeedPadStick({0, -0.9f});
         },
         InputDevice::Pad, "pad-south", "pad-east", "", ""},
        {[] {
             Input::FeedScroll({0, 1});
         },
         InputDevice::Pointer, "pointer", "", "", ""},
    };
    for (const auto& c : cases) {
        c.event();
        scene.RunFrame(1.0f / 60);
        EXPECT_EQ(Input::LastDevice(), c.device);
        EXPECT_EQ(hints->shown(), c.device);
        const auto shown = glyphs();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].first->sprite, UiIcons::Get(c.select));
        EXPECT_EQ(shown[1].first->sprite, UiIcons::Get(c.back));
        EXPECT_EQ(shown[1].first->gameObject()->activeSelf(), *c.back != '\0') << "a hint without a glyph is hidden";
        EXPECT_EQ(shown[0].second->text(), c.selectKey);
        EXPECT_EQ(shown[1].second->text(), c.backKey);
        Input::FeedKeyUp(KeyCode::Up);
        Input::FeedPadButtonUp(PadButton::West);
        Input::FeedPadStick({0, 0});
    }
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Pause, InputDevice::Pad).icon, "pad-start");
    EXPECT_EQ(ButtonHints::GlyphOf(HintAction::Pause, InputDevice::Keyboard).caption, "P");
}

}  // namespace
}  // namespace hopline
