/*
 * Loads a packaged page in a tiny web view and has the tracking scripts found in it send one event
 * each. Initialize searches the same file's text to set the two has-flags; when the page finishes,
 * OnPageFinished sends the event that fits a first or a later play. The answers come back to
 * OnPixelSent, which closes the view once the scripts present have answered. A page error closes
 * it at once.
 */
#include "services/deeplink/pixel_web_view.h"

#include <string>

#include "engine/assets/content_root.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/prefs/player_prefs.h"

namespace game {

namespace {

constexpr float kShowSeconds = 0.4f;

// Both functions are taken by value because the coroutine frame must own them while it is
// suspended; references could dangle.
engine::Routine WaitThen(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::Wait::Until(std::move(condition));
    action();
}

}  // namespace

void PixelWebView::Initialize() {
    webView = gameObject()->AddComponent<sdk::WebView>();
    webView->OnPageErrorReceived.Subscribe([this](int, std::string) { Close(0); }, this);
    webView->SetFrame({0, 0, 1, 1});
    const std::filesystem::path page = engine::ContentRoot::Resolve() / kPageFile;
    webView->Load(page.string());

    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(page, error);
    if (!text) {
        engine::Debug::LogError("[Pixel Android] Errored : " + error);
        engine::Debug::LogError("Could Not Complete Retrieving HTML text");
        return;
    }
    // Set before the page-finished subscription below, because OnPageFinished picks the scripts to
    // call by these flags.
    _hasFacebook = text->find("fbq") != std::string::npos;
    _hasSnapchat = text->find("snaptr") != std::string::npos;
    webView->OnPageFinished.Subscribe([this](int, std::string) { OnPageFinished(); }, this);
    webView->Show(kShowSeconds);
}

engine::Coroutine PixelWebView::DoAfterCondition(std::function<bool()> condition,
                                                 std::function<void()> action) {
    return StartCoroutine(WaitThen(std::move(condition), std::move(action)));
}

void PixelWebView::OnPageFinished() {
    // A missing key reads as 1, so the first run gets true and stores 0, and later runs get false.
    // The flag is used up even if sending then fails.
    const bool firstTime = engine::PlayerPrefs::GetInt(kFirstTimeOpenedKey, 1) == 1;
    engine::PlayerPrefs::SetInt(kFirstTimeOpenedKey, 0);
    if (_hasFacebook)
        webView->EvaluateJavaScript(
            firstTime ? "fbq('trackCustom', 'FirstTimePlaying');"
                      : "fbq('trackCustom', 'NotFirstTimePlaying');",
            [this, firstTime](std::string code) { OnPixelSent(true, firstTime, code); });
    if (_hasSnapchat)
        webView->EvaluateJavaScript(
            firstTime ? "snaptr('track', 'CUSTOM_EVENT_1');" : "snaptr('track', 'CUSTOM_EVENT_2');",
            [this, firstTime](std::string code) { OnPixelSent(false, firstTime, code); });
}

void PixelWebView::OnPixelSent(bool facebook, bool firstTime, const std::string& code) {
    if (code != "0")
        engine::Debug::LogError(std::string("[Pixel] An error occured while sending Pixel page ") +
                                (facebook ? "Facebook" : "Snap") + " \"" +
                                (firstTime ? "FirstTimePlaying" : "NotFirstTimePlaying") +
                                "\" event with error code: " + code);
    (facebook ? _facebookPixelFinished : _snapPixelFinished) = true;
    // A script the page lacks counts as done. With both present, the first answer leaves one flag
    // false and the view open; the second closes it. A failed send sets its flag too, so an error
    // does not hold the view open.
    if ((!_hasFacebook || _facebookPixelFinished) && (!_hasSnapchat || _snapPixelFinished))
        Close(kShowSeconds);
}

// The page sits on the root's object, so it removes only itself and its view: the root lives on.
void PixelWebView::Close(float hideSeconds) {
    webView->Hide(hideSeconds);
    engine::Object::Destroy(webView);
    // Destroyed last, since webView is read from this object.
    engine::Object::Destroy(this);
}

}  // namespace game
