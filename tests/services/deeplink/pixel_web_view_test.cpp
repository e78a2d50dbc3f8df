/*
 * Checks a web page component that sends its pixel scripts over a few frames and then removes
 * itself and its view. Start sets it up on a fresh object and keeps references that turn false
 * once their targets are destroyed, so a test ticks and then asks what is left. A stored
 * first-time key decides which scripts go out.
 */
#include "services/deeplink/pixel_web_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class PixelWebViewTest : public engine::testing::HeadlessRuntime {
  protected:
    PixelWebView* Start() {
        object_ = engine::GameObject::Create("TransportLayer");
        auto* pixel = object_->AddComponent<PixelWebView>();
        pixel->Initialize();
        pixel_ = pixel;
        view_ = pixel->webView;
        return pixel;
    }
    // The page and its view are gone; the object they sat on lives on.
    bool RemovedItselfOnly() const { return object_ && !pixel_ && !view_; }
    engine::Ref<engine::GameObject> object_;
    engine::Ref<PixelWebView> pixel_;
    engine::Ref<sdk::WebView> view_;
};

TEST_F(PixelWebViewTest, FirstAndLaterRunsSendTheirPixelsThenTheObjectGoes) {
    struct Case {
        const char* what;
        bool firstTime;
        std::vector<std::string> scripts;
    };
    const Case cases[] = {
        {"first time",
         true,
         {"fbq('trackCustom', 'FirstTimePlaying');", "snaptr('track', 'CUSTOM_EVENT_1');"}},
        {"later",
         false,
         {"fbq('trackCustom', 'NotFirstTimePlaying');", "snaptr('track', 'CUSTOM_EVENT_2');"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written here so that this case does not lean on what the first one left in the prefs.
        if (!c.firstTime) engine::PlayerPrefs::SetInt(PixelWebView::kFirstTimeOpenedKey, 0);
        PixelWebView* pixel = Start();
        ASSERT_TRUE(pixel->_hasFacebook && pixel->_hasSnapchat);
        // A raw pointer, good only until the ticks that remove the page; the check after those
        // goes through the references.
        sdk::WebView* view = pixel->webView;
        EXPECT_EQ(view->frame().width, 1);
        EXPECT_TRUE(view->visible());
        Tick();
        EXPECT_EQ(view->scripts(), c.scripts);
        // With a default of 1, a 0 can come only from a stored value.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PixelWebView::kFirstTimeOpenedKey, 1), 0);
        Tick(2);
        EXPECT_TRUE(RemovedItselfOnly()) << "once both pixels are sent";
    }
}

TEST_F(PixelWebViewTest, AFailedPixelIsLoggedWithItsCode) {
    // Keyed by the exact script text and set before Start, so just this script comes back with a
    // code and the other pixel logs nothing.
    sdk::WebView::SetScriptResult("snaptr('track', 'CUSTOM_EVENT_1');", "7");
    Start();
    Tick(3);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "[Pixel] An error occured while sending Pixel page Snap \"FirstTimePlaying\" "
                               "event with error code: 7"));
    EXPECT_FALSE(log().Contains("Facebook"));
    EXPECT_TRUE(RemovedItselfOnly());
}

TEST_F(PixelWebViewTest, APageErrorRemovesOnlyThePage) {
    Start();
    // Raised before any tick, so the removal here does not wait for the pixels to be sent.
    view_.get()->OnPageErrorReceived.Raise(-2, "net::ERR_FAILED");
    Tick();
    EXPECT_TRUE(RemovedItselfOnly());
}

}  // namespace
}  // namespace game
