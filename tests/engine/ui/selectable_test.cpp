/*
 * Checks a toggle's value, its check graphic and its change event under taps and direct setters,
 * and the pointer state it takes from its selectable side. Input is queued and takes effect on
 * later ticks, so each test runs frames before looking at the result.
 */
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* background = MakeImage("Toggle", {0, 0}, {100, 100});
        toggle = background->gameObject()->AddComponent<Toggle>();
        check = MakeImage("Check", {0, 0}, {50, 50}, background->transform());
        toggle->SetGraphic(check);
        toggle->onValueChanged.Subscribe([this](bool on) { values.push_back(on); });
    }
    Toggle* toggle = nullptr;
    Image* check = nullptr;
    std::vector<bool> values;
};

TEST_F(ToggleTest, ClicksFlipTheValueAndTheCheckShowsIt) {
    EXPECT_TRUE(toggle->isOn());
    // The check covers the middle of the background, so this tap and the next aim at the same
    // screen point, (500, 400).
    TestInput::Tap("Canvas/Toggle/Check");  // on the check mark: bubbles to the toggle
    RunInput();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    TestInput::Tap("Canvas/Toggle");
    RunInput();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, SettingWithoutNotifyOrToTheSameValueRaisesNothing) {
    toggle->SetIsOn(true);
    // Skips the event but must still update the check graphic.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    EXPECT_TRUE(values.empty());
    toggle->SetInteractable(false);
    // A toggle that is not interactable ignores the tap and keeps its value.
    TestInput::Tap("Canvas/Toggle");
    RunInput();
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ToggleTest, SelectableTracksThePointer) {
    TestInput::Press(0, {500, 400});
    Tick();
    EXPECT_TRUE(toggle->isPointerDown());
    EXPECT_TRUE(toggle->isPointerInside());
    EXPECT_TRUE(toggle->isSelected());
    // The same id as in the press ends that touch. A lifted touch is nowhere, so the pointer no
    // longer counts as inside either.
    TestInput::Release(0);
    Tick();
    EXPECT_FALSE(toggle->isPointerDown());
    EXPECT_FALSE(toggle->isPointerInside());
}

}  // namespace
}  // namespace engine
