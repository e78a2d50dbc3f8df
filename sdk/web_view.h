#pragma once
// Stand-in of the platform's web view plugin: a component that loads a page, reports the page's end
// or error, runs scripts and shows or hides itself. A page loads on the next frame: a page file that
// does not exist reports an error; every script completes on the next frame with the result code the
// test or run scripted for it ("0" unless set).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace sdk {

class WebView : public engine::Behaviour {
  public:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
    };

    engine::Event<int, std::string> OnPageFinished;       // status code, URL
    engine::Event<int, std::string> OnPageErrorReceived;  // error code, message

    void SetFrame(Frame frame) { frame_ = frame; }
    const Frame& frame() const { return frame_; }
    // `path` names a file on disk (the packaged page).
    void Load(std::string path);
    void Show(float duration);
    void Hide(float duration);
    bool visible() const { return visible_; }
    void EvaluateJavaScript(std::string script, std::function<void(std::string)> completion);
    const std::vector<std::string>& scripts() const { return scripts_; }

    // The result codes scripts complete with, by script text (this runtime's web views).
    static void SetScriptResult(const std::string& script, std::string code);

  private:
    Frame frame_;
    bool visible_ = false;
    std::vector<std::string> scripts_;
};

}  // namespace sdk
