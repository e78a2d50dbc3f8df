/*
 * Checks the console's views as a whole: the corner button's size and place, the panels it
 * switches between, its tint after an exception and the absence of views on a refused device. Taps
 * go through simulated input, and their effect is read from the view manager and the panels after
 * a few ticks.
 */
#include <gtest/gtest.h>

#include <thread>

#include "console/commands_panel.h"
#include "console/in_game_console_view_manager.h"
#include "console/logs_panel.h"
#include "engine/ui/test_input.h"
#include "tests/console/console_fixture.h"

namespace game {
namespace {

class ViewRootTest : public testing::ConsoleFixture {};

TEST_F(ViewRootTest, TheCornerButtonIsAnEighthOfTheShorterScreenSide) {
    struct Case {
        int width, height;
        float side;
    };
    // The shorter side is the height in the first case and the width in the second: 1080 / 8 = 135
    // and 1125 / 8 = 140.625.
    for (const Case c : {Case{1920, 1080, 135}, Case{1125, 2436, 140.625f}}) {
        Restart();
        engine::Screen::SetResolution(c.width, c.height, true);
        StartAllowed();
        auto* view = InGameConsoleViewManager::Instance();
        auto* rect = static_cast<engine::RectTransform*>(view->SwitchingButton->transform());
        EXPECT_EQ(rect->sizeDelta(), glm::vec2(c.side, c.side));
        // Anchor and pivot at (0, 1) pin the button to the top left corner.
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 1));
        EXPECT_EQ(rect->pivot(), glm::vec2(0, 1));
        EXPECT_EQ(view->Canvas->sortingOrder, 32766);
    }
}

TEST_F(ViewRootTest, TapsCycleNoPanelLogsCommandsAndBack) {
    StartAllowed();
    auto* view = InGameConsoleViewManager::Instance();
    using P = InGameConsoleViewManager::ActivePanelTypes;
    EXPECT_EQ(view->ActivePanel, P::None);
    EXPECT_FALSE(InGameConsoleLogsPanel::Instance()->gameObject()->activeSelf());
    // The fourth tap shows that the cycle starts again after None.
    const P expected[] = {P::Logs, P::Commands, P::None, P::Logs};
    for (P panel : expected) {
        ASSERT_TRUE(engine::TestInput::Tap("~InGameConsole/~_switchingButton"));
        Tick(3);
        EXPECT_EQ(view->ActivePanel, panel);
        EXPECT_EQ(InGameConsoleLogsPanel::Instance()->gameObject()->activeSelf(), panel == P::Logs);
        EXPECT_EQ(InGameConsoleCommandsPanel::Instance()->gameObject()->activeSelf(), panel == P::Commands);
        for (auto& [type, object] : view->PanelsDict) {
            // An entry may hold no object, and such entries are skipped.
            if (object.get()) {
                EXPECT_EQ(object->activeSelf(), type == panel);
            }
        }
    }
}

TEST_F(ViewRootTest, AnExceptionOnAWorkerThreadTintsTheButtonAtTheNextDrain) {
    StartAllowed();
    auto* image =
        static_cast<engine::Image*>(InGameConsoleViewManager::Instance()->SwitchingButton->targetGraphic());
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0.05f}));
    std::thread worker([] { engine::Debug::LogException(std::runtime_error("worker failed")); });
    // Joining first guarantees that the exception has been logged; otherwise the unchanged colour
    // below would prove nothing.
    worker.join();
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0.05f}));  // not on the worker thread
    Settle();
    EXPECT_EQ(image->color, (engine::Color{1, 0, 1, 1}));
}

TEST_F(ViewRootTest, ARefusedDeviceGetsNoViews) {
    // The empty list replaces the one that would admit this identifier, so even the usually
    // allowed device is refused.
    WriteAllowList("{\"_hashedIDFAs\": []}");
    Start(std::string(testing::kAllowedId));
    Tick(3);
    EXPECT_EQ(InGameConsoleLogsPanel::Instance(), nullptr);
    EXPECT_FALSE(engine::TestInput::Tap("~InGameConsole/~_switchingButton"));
    log().Clear();
}

}  // namespace
}  // namespace game
