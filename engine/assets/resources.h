#pragma once
// Loading by path from the application's resources: the folder "Resources" under the content root.
// A path has no extension ("RCDefault/RCDefaultValues", "InGamePopups/InGamePopupTemplate"): text
// is found as <path>.json or <path>.txt (or the exact file), a template as <path>.json, a font as
// <path>.ttf or <path>.otf. Each resource is read once per runtime and the same object is returned
// to every caller. A missing resource is null without a log line (callers have fallbacks for it); a
// path that would leave the content root, and a faulty template, are logged errors and null.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/font.h"

namespace engine {

class Template;

class TextAsset {
  public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

  private:
    std::string name_;
    std::string text_;
};

struct Resources {
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    static std::shared_ptr<Template> LoadTemplate(std::string_view path);
    static std::shared_ptr<Font> LoadFont(std::string_view path);
};

}  // namespace engine
