/*
 * Loads the joystick from its JSON template, places it on the touch canvas and checks its wiring
 * and the events it raises for real touch sequences. Set-up registers the UI and input types,
 * reads the file, instantiates and activates the joystick, and only then subscribes. The names of
 * the events land in one list, so their order can be compared as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/input_types.h"
#include "core/input/modular_dynamic_joystick.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/content_root.h"
#include "engine/assets/template.h"
#include "engine/ui/ui_reflection.h"
#include "tests/core/input/input_test_support.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// The authored joystick, placed over the whole canvas and driven by touches as a mini-game
// would drive it.
class JoystickTemplateTest : public testing::TouchFixture {
  protected:
    void SetUp() override {
        TouchFixture::SetUp();
        engine::RegisterUiTypes();
        RegisterInputTypes();
        std::vector<std::string> faults;
        const auto file = engine::ContentRoot::Resolve() / "ui" / "ModularDynamicJoystick.json";
        joystickTemplate = engine::ReadTemplateFile(file, faults);
        // A failed fatal check in set-up keeps the test body from running, so no test reaches a
        // null joystick. The message lists the faults found while reading.
        ASSERT_TRUE(joystickTemplate) << engine::LogFaults(faults);
        joystick = joystickTemplate->Instantiate<ModularDynamicJoystick>(canvasObject->transform());
        ASSERT_NE(joystick, nullptr);
        joystick->ActivateController();
        // Each listener owns a copy of its event's name, which outlasts the loop variable.
        for (auto [event, name] : {std::pair{&joystick->TouchStarted, "touch started"},
                                   {&joystick->FirstSpecialMove, "first move"},
                                   {&joystick->SecondSpecialMove, "second move"},
                                   {&joystick->TouchEnded, "touch ended"},
                                   {&joystick->OnFirstTouch, "first touch"}})
            event->Subscribe([this, name = std::string(name)] { heard.push_back(name); });
        Tick();
    }

    std::shared_ptr<engine::Template> joystickTemplate;
    ModularDynamicJoystick* joystick = nullptr;
    Lines heard;
};

TEST_F(JoystickTemplateTest, TheAuthoredJoystickIsWiredAndHiddenUntilTouched) {
    EXPECT_EQ(joystick->background->gameObject()->name(), "Background");
    // As a child of the background, the handle moves along with it.
    EXPECT_EQ(joystick->handle->transform()->parent(), joystick->background->transform());
    EXPECT_EQ(joystick->background->sizeDelta(), glm::vec2(220));
    EXPECT_FLOAT_EQ(joystick->DeadZone(), 0.1f);
    EXPECT_FALSE(joystick->background->gameObject()->activeSelf());
}

TEST_F(JoystickTemplateTest, ATapIsAFirstSpecialMoveAndAFlickASecondOne) {
    engine::TestInput::TapAt({300, 300});
    RunInput();
    EXPECT_EQ(heard, (Lines{"first touch", "touch started", "first move", "touch ended"}));

    heard.clear();
    engine::TestInput::Press(0, {300, 300});
    // The pull is 260 pixels and the background's radius is 220 / 2 = 110, so the input is held at
    // length 1.
    engine::TestInput::Move(0, {300, 560});
    RunInput();
    EXPECT_TRUE(joystick->IsTouching());
    EXPECT_NEAR(joystick->Vertical(), 1, 1e-4) << "pulled beyond the background: a unit input upwards";
    EXPECT_NEAR(joystick->Horizontal(), 0, 1e-4);
    engine::TestInput::Release(0);
    RunInput();
    // No "first touch" this time: the tap above has used it up.
    EXPECT_EQ(heard, (Lines{"touch started", "second move", "touch ended"}));
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));
}

}  // namespace
}  // namespace game
