#pragma once
// The marketing-pixel page: a hidden 1 by 1 web view on the root's object that loads the packaged
// page, tells its pixels whether this is the first time the game is played, then hides and removes
// itself and its view. A page error removes them too. Nothing in the game starts it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "sdk/web_view.h"

namespace game {

class PixelWebView : public engine::Behaviour {
  public:
    static constexpr const char* kPageFile = "data/localpixel.html";
    static constexpr const char* kFirstTimeOpenedKey = "FirstTimeOpened";

    void Initialize();
    engine::Coroutine DoAfterCondition(std::function<bool()> condition, std::function<void()> action);

    sdk::WebView* webView = nullptr;
    bool _hasFacebook = false;
    bool _hasSnapchat = false;
    bool _facebookPixelFinished = false;
    bool _snapPixelFinished = false;

  private:
    void OnPageFinished();
    void OnPixelSent(bool facebook, bool firstTime, const std::string& code);
    void Close(float hideSeconds);
};

}  // namespace game
