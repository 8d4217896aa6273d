/*
 * Checks moving a focus between buttons with the arrow keys and pressing the focused one with
 * Enter. Each test injects a key, runs a frame so that it takes effect, then reads the focused
 * button or the list of clicks. Three buttons laid out on a canvas, where y grows upwards, serve
 * as the targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonFocus.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"

namespace hopline {
namespace {

using platform::Button;
using platform::Input;
using platform::KeyCode;
using platform::RectTransform;

// Two rows of buttons: a, b on top, c below a.
class ButtonFocusTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Input state is static, so keys left by an earlier test are cleared before any frame
        // runs.
        Input::Reset();
        focus = scene.CreateGameObject("Focus")->AddComponent<platform::ButtonFocus>();
        a = MakeButton("a", {300, 1400});
        b = MakeButton("b", {800, 1400});
        c = MakeButton("c", {320, 900});
        Frame();
    }

    Button* MakeButton(const std::string& name, glm::vec2 centre) {
        RectTransform* rect = Element(name, nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {300, 150});
        rect->gameObject()->AddComponent<platform::Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The name is captured by value because the parameter is gone by the time a click arrives.
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    void Key(KeyCode key) {
        Input::InjectKey(key);
        Frame();
    }

    platform::ButtonFocus* focus = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ButtonFocusTest, MovesGoToTheNearestButtonThatWayAndEnterPressesTheFocusedOne) {
    Key(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "nothing is focused before the first move";
    Key(KeyCode::Down);
    EXPECT_EQ(focus->focused(), a) << "the first move takes the top left button";
    // The second Right finds nothing beyond b and stays. Down from b reaches c, the only lower
    // button. Up from c picks a, 20 to the side, over b, 480 to the side.
    const struct {
        KeyCode key;
        Button* lands;
    } moves[] = {
        {KeyCode::Right, b}, {KeyCode::Right, b}, {KeyCode::Down, c}, {KeyCode::Up, a}, {KeyCode::Left, a},
    };
    for (const auto& move : moves) {
        Key(move.key);
        EXPECT_EQ(focus->focused(), move.lands);
    }
    EXPECT_TRUE(a->focused());
    EXPECT_FALSE(b->focused());
    Frame();
    EXPECT_EQ(a->Target()->tint, a->focusTint) << "the focused button is drawn highlighted";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(ButtonFocusTest, AButtonUnderAnOverlayOrNotInteractableNeverTakesTheFocus) {
    c->interactable = false;
    // An overlay over the top row's right half.
    RectTransform* cover = Element("overlay", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {800, 1400}, {400, 300});
    // The cover spans x 600 to 1000 and y 1250 to 1550. That takes in all of b, but a ends at x =
    // 450 and stays clear.
    cover->gameObject()->AddComponent<platform::Image>();
    Frame();
    Key(KeyCode::Down);
    ASSERT_EQ(focus->focused(), a);
    Key(KeyCode::Right);
    Key(KeyCode::Down);
    // Right would lead to the covered b and Down to the disabled c, so both moves leave the focus
    // where it was.
    EXPECT_EQ(focus->focused(), a);

    // A focused button that goes away takes the focus with it: Enter presses nothing.
    a->gameObject()->SetActive(false);
    Frame();
    Key(KeyCode::Return);
    EXPECT_EQ(focus->focused(), nullptr);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace hopline
