// The connection check and the no-connection popup: what counts as online, and that the popup
// reports only real showings and hidings.
#include "core/connection/connection_checker_manager.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/gameobject.h"
#include "sdk/recorder.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::NetworkReachability;

// The constructor makes analytics ready before a test can open the popup, because the open and
// close reports are counted from what sdk::Recorder has recorded.
class ConnectionCheckerTest : public engine::testing::HeadlessRuntime {
  protected:
    ConnectionCheckerTest() { engine::testing::AnalyticsReady(); }

  protected:
    // The order matters here. The body gets its scale of 2 before the popup is initialized, so a
    // test can tell a return to the authored scale from a plain 1. The popup exists before the
    // checker is initialized, since the checker has to find it in the scene. After both steps the
    // body is at scale 0.
    void SetUp() override {
        auto* root = engine::GameObject::Create("Popup");
        popup = root->AddComponent<NoConnectionPopupUI>();
        body = engine::GameObject::Create("Body", root->transform());
        body->transform()->SetLocalScale(glm::vec3(2));
        popup->_popupParent = body;
        popup->Initialize();
        checker = engine::GameObject::Create("Checker")->AddComponent<ConnectionCheckerManager>();
        checker->Initialize();
    }
    std::size_t Events(const char* name) const {
        return sdk::Recorder::Current().Count("app_backend", "logEvent", name);
    }

    NoConnectionPopupUI* popup = nullptr;
    engine::GameObject* body = nullptr;
    ConnectionCheckerManager* checker = nullptr;
};

// Carrier data counts as online just as a local network does. The reachability value is printed on
// failure because the three cases share one expectation.
TEST_F(ConnectionCheckerTest, OnlyNotReachableCountsAsOffline) {
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (auto [reachability, online] : cases) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(ConnectionCheckerManager::CheckIsConnectionValid(), online)
            << static_cast<int>(reachability);
    }
}

TEST_F(ConnectionCheckerTest, FindsThePopupOfTheSceneAndStartsItHidden) {
    EXPECT_EQ(checker->_noConnectionPopupUI.get(), popup);
    EXPECT_EQ(ConnectionCheckerManager::Instance(), checker);
    EXPECT_EQ(body->transform()->localScale(), glm::vec3(0));
}

TEST_F(ConnectionCheckerTest, OpenAndCloseScaleTheBodyAndReportOnce) {
    checker->OpenPopup();
    // Thirty ticks are enough for the scaling to finish in either direction; the test with two
    // ticks stops while it is still under way.
    Tick(30);
    EXPECT_TRUE(popup->IsBodyOpen());
    EXPECT_NEAR(body->transform()->localScale().x, 2, 1e-4);
    checker->OpenPopup();  // already open: nothing
    checker->ClosePopup();
    Tick(30);
    EXPECT_FALSE(popup->IsBodyOpen());
    EXPECT_NEAR(body->transform()->localScale().x, 0, 1e-4);
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 1u);
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 1u);
}

// The close report depends on the body having scaled in, not on OpenPopup having been called.
// After two ticks the open is already reported once, but the close that follows stays unreported,
// even after thirty more ticks.
TEST_F(ConnectionCheckerTest, ClosingBeforeTheBodyHasScaledInDoesNotReport) {
    checker->OpenPopup();
    Tick(2);
    checker->ClosePopup();
    Tick(30);
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 1u);
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 0u);
}

// SetUp leaves the popup hidden, so this close has nothing to undo and must not add a report.
TEST_F(ConnectionCheckerTest, ClosingAClosedPopupDoesNothing) {
    checker->ClosePopup();
    Tick(30);
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 0u);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace game
