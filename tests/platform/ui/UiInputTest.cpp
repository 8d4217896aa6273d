/*
 * Checks how pointer, wheel and keyboard input reaches UI controls. Tests give points in canvas
 * units, convert them with CanvasToScreen and feed them to Input; the next Frame routes them
 * through UiSystem to the graphic under the pointer. Buttons made by MakeButton append their names
 * to clicks, so that list records which control answered and in what order. Input takes effect
 * only when a frame runs, so the tests call Frame between steps whose results have to be seen
 * separately.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace hopline {
namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::Image;
using platform::Input;
using platform::RectTransform;

class UiInputTest : public test::UiFixture {
protected:
    // A 200 x 100 button centred at a canvas point, counting its clicks.
    Button* MakeButton(const std::string& name, glm::vec2 centre, RectTransform* parent = nullptr) {
        RectTransform* rect = Element(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {200, 100});
        // The image gives the button a graphic for presses to land on.
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The name is captured by value, since the callback runs after this call has returned;
        // clicks is reached through the fixture.
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    // A full-screen screen panel with a canvas group, as every switchable screen has.
    CanvasGroup* Screen(const std::string& name) {
        RectTransform* rect = Element(name);
        // Element makes a centred 100 x 100 box by default, and Stretch turns it into one that
        // fills the canvas.
        rect->Stretch();
        return rect->gameObject()->AddComponent<CanvasGroup>();
    }

    std::vector<std::string> clicks;
};

TEST_F(UiInputTest, APressOnAButtonClicksItAndTheTopmostGraphicCatchesThePress) {
    MakeButton("play", {540, 500});
    // The store covers x 440 to 640 and the badge x 570 to 630, so a tap at x 480 reaches the
    // button and one at x 600 reaches the picture.
    Button* store = MakeButton("store", {540, 900});
    // A picture drawn over part of the store button takes the presses that land on it.
    Element("badge", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {600, 900}, {60, 60})->gameObject()->AddComponent<Image>();
    Frame();

    TapAt({540, 500});
    TapAt({480, 900});
    TapAt({600, 900});
    TapAt({100, 100});
    // Of the four taps only two count: the third lands on the badge, which has no button, and the
    // fourth hits nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "store"}));
    EXPECT_FALSE(ui().pressOnUi()) << "the last tap fell through to the game";
    store->interactable = false;
    TapAt({480, 900});
    EXPECT_TRUE(ui().pressOnUi()) << "a disabled button still covers what is under it";
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiInputTest, AHiddenScreensCanvasGroupLetsPressesThroughToTheScreenBelow) {
    CanvasGroup* menu = Screen("menu");
    CanvasGroup* finish = Screen("finish");
    RectTransform* menuRect = menu->GetComponent<RectTransform>();
    RectTransform* finishRect = finish->GetComponent<RectTransform>();
    // Both buttons share one spot, so the name recorded tells which screen received the press.
    MakeButton("menu play", {540, 960}, menuRect);
    MakeButton("finish exit", {540, 960}, finishRect);
    Frame();

    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"finish exit"})) << "the later screen is on top";

    // Hidden as the panel manager hides screens: transparent and deaf.
    finish->alpha = 0;
    finish->interactable = false;
    finish->blocksRaycasts = false;
    TapAt({540, 960});
    EXPECT_EQ(clicks.back(), "menu play");

    // Shown but not interactable: presses land on it and go nowhere.
    finish->blocksRaycasts = true;
    // Alpha is still 0 here, so it is blocksRaycasts alone that makes the screen catch the press.
    // The click count stays at 2 because neither button answers.
    TapAt({540, 960});
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(ui().pressOnUi());

    // A group that ignores its parents answers for itself.
    auto* inner = MakeButton("inner", {100, 100}, finishRect)->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    TapAt({100, 100});
    EXPECT_EQ(clicks.back(), "inner");
}

TEST_F(UiInputTest, APressIsAClickOnlyWhenReleasedOverTheSameControl) {
    Button* play = MakeButton("play", {540, 500});
    Frame();
    // Press and release are fed in separate frames so that the pressed state and its tint can be
    // seen in between.
    Input::FeedPointerDown(canvas->CanvasToScreen({540, 500}));
    Frame();
    EXPECT_TRUE(play->isPressed());
    EXPECT_EQ(play->CurrentTint(), play->pressedTint);
    // The button ends at y 550, so y 800 is well outside it when the pointer is released.
    Input::FeedPointerMove(canvas->CanvasToScreen({540, 800}));
    Input::FeedPointerUp(canvas->CanvasToScreen({540, 800}));
    Frame();
    EXPECT_FALSE(play->isPressed());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInputTest, DraggingAScrollListScrollsItAndIsNoClickOnItsRows) {
    RectTransform* view = Element("view", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1080, 600});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<platform::RectMask>();
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    // Without inertia the list stays where the finger left it, which lets the final position be
    // checked exactly.
    scroll->inertia = false;
    // The content is as wide as the view, 1500 high and fixed to the top edge, which leaves 1500 -
    // 600 = 900 units to scroll.
    RectTransform* content = Element("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1500});
    scroll->content = content;
    // MakeButton anchors to the parent's lower-left corner, so the row is moved to the upper-left,
    // the end of the list shown at position 1.
    MakeButton("row", {540, -50}, content)->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // Dragging 200 units up, in small steps as a finger moves.
    Input::FeedPointerDown(canvas->CanvasToScreen({540, 550}));
    Frame();
    for (int step = 1; step <= 10; ++step) {
        Input::FeedPointerMove(canvas->CanvasToScreen({540, 550.0f + 20 * step}));
        Frame();
    }
    Input::FeedPointerUp(canvas->CanvasToScreen({540, 750}));
    Frame();
    // Position 1 is the top and 0 the bottom. Dragging up by 10 steps of 20 units moves 200 of the
    // 900, which leaves about 0.778.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 900, 1e-3f);
    EXPECT_TRUE(clicks.empty());

    // A row scrolled out of the viewport no longer takes presses there.
    scroll->SetVerticalNormalizedPosition(0);
    // At position 0 the content has moved up by 900, which takes the row above the view, so the
    // view's own image catches the press.
    EXPECT_EQ(ui().Raycast(canvas->CanvasToScreen({540, 550}))->gameObject(), view->gameObject());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// Inertia keeps its default here, unlike in the dragging test, because the glide after the release
// is what is being tested.
TEST_F(UiInputTest, AFlungListGlidesToAStopWithinItsEndsAndTheWheelScrollsIt) {
    RectTransform* view = Element("view", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1080, 600});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = Element("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1500});
    Frame();
    Input::FeedPointerDown(canvas->CanvasToScreen({540, 100}));
    Frame();
    for (int step = 1; step <= 3; ++step) {
        Input::FeedPointerMove(canvas->CanvasToScreen({540, 100.0f + 40 * step}));
        Frame();
    }
    Input::FeedPointerUp(canvas->CanvasToScreen({540, 220}));
    Frame();
    // Read after the frame that handles the release, so any further movement comes from the glide
    // and not from the drag.
    const float released = scroll->verticalNormalizedPosition();
    EXPECT_GT(scroll->velocity(), 0);
    // The limit of 600 keeps a glide that never settles from hanging the test. The velocity must
    // also be 0 before the wheel check, or leftover speed would shift the position set there.
    ASSERT_TRUE(scene.RunUntil([&] { return scroll->velocity() == 0; }, 600));
    EXPECT_LT(scroll->verticalNormalizedPosition(), released) << "it kept going after the finger left";
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // The wheel acts on what lies under the pointer, so the pointer is moved over the list first.
    Input::FeedPointerMove(canvas->CanvasToScreen({540, 300}));
    Input::FeedScroll({0, 2});
    Frame();
    // Scrolling up raises the position towards 1, and dividing by the 900 units of scroll room
    // turns the distance into a share.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + 2 * scroll->scrollSensitivity / 900, 1e-3f);
}

TEST_F(UiInputTest, ATextInputTakesTypingUntilReturnOrAPressElsewhere) {
    RectTransform* rect = Element("name", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {600, 100});
    rect->gameObject()->AddComponent<Image>();
    auto* field = rect->gameObject()->AddComponent<platform::InputField>();
    RectTransform* textRect = Element("text", rect);
    textRect->Stretch();
    auto* text = textRect->gameObject()->AddComponent<platform::Label>();
    // The label fills the field and lies above its image, so it must not catch the tap meant for
    // the field.
    text->raycastTarget = false;
    field->textComponent = text;
    field->characterLimit = 6;
    std::vector<std::string> ends;
    field->onEndEdit.Subscribe([&](const std::string& value) { ends.push_back(value); });
    Frame();

    // This text gets a frame of its own before the tap, so it is handled while the field has no
    // focus.
    Input::FeedText("ignored");
    Frame();
    EXPECT_EQ(field->text(), "") << "nothing goes in before a tap";
    TapAt({540, 960});
    EXPECT_TRUE(field->isFocused());
    Input::FeedText("Çağrı");
    Frame();
    Input::FeedText("xyz");
    Frame();
    // "Çağrı" is five characters but eight bytes in UTF-8, so a limit counted in bytes would have
    // cut it already. One place is left, and it goes to the "x".
    EXPECT_EQ(field->text(), "Çağrıx") << "cut at six characters, not bytes";
    Input::InjectKey(platform::KeyCode::Backspace);
    Frame();
    // The caret is added to the label while the field has focus, and it is gone once Return ends
    // the editing.
    EXPECT_EQ(text->text(), "Çağrı|") << "with the caret";
    Input::InjectKey(platform::KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(text->text(), "Çağrı");

    TapAt({540, 960});
    TapAt({100, 100});
    EXPECT_FALSE(field->isFocused());
    // Return ended the first edit and the press elsewhere the second. The second reports its value
    // too, although nothing was typed.
    EXPECT_EQ(ends, (std::vector<std::string>{"Çağrı", "Çağrı"}));
}

}  // namespace
}  // namespace hopline
