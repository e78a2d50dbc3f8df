/*
 * Loading a page and running a script both post their outcome to the main thread, so listeners and
 * completions run after the call has returned. The scripted result codes are held per runtime and
 * shared by its views, while the list of scripts run belongs to each view.
 */
#include "sdk/web_view.h"

#include <filesystem>
#include <utility>

#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace sdk {

namespace {
struct WebViewStatics {
    std::map<std::string, std::string> results;
};
WebViewStatics& S() {
    return engine::StaticState<WebViewStatics>();
}
}  // namespace

void WebView::Load(std::string path) {
    // The posted work holds a Ref instead of the bare pointer, because the view may be gone by
    // then; in that case neither event is raised.
    engine::Ref<WebView> self(this);
    engine::MainThread::Post([self, path = std::move(path)] {
        WebView* view = self.get();
        if (!view) return;
        // With an error code the file check does not throw; a failed check or a directory ends as
        // the 404 case.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            view->OnPageFinished.Raise(200, path);
        else
            view->OnPageErrorReceived.Raise(404, "page not found: " + path);
    });
}

void WebView::Show(float) {
    visible_ = true;
}

void WebView::Hide(float) {
    visible_ = false;
}

void WebView::EvaluateJavaScript(std::string script, std::function<void(std::string)> completion) {
    scripts_.push_back(script);
    // Looked up at the call, so a result set afterwards serves only later runs of the same script
    // text.
    const auto found = S().results.find(script);
    std::string code = found == S().results.end() ? "0" : found->second;
    engine::Ref<WebView> self(this);
    engine::MainThread::Post([self, completion = std::move(completion), code = std::move(code)] {
        if (self.get() && completion) completion(code);
    });
}

void WebView::SetScriptResult(const std::string& script, std::string code) {
    S().results[script] = std::move(code);
}

}  // namespace sdk
