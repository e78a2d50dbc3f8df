#pragma once
// A font as state: its name and the fonts to fall back on for glyphs it lacks. Texts share fonts
// through std::shared_ptr; nothing rasterises them here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
  public:
    explicit Font(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::vector<std::shared_ptr<Font>> fallbackFonts;

    // A font that comes with the engine, one instance per runtime: "Arial". Any other name is
    // logged and gives null.
    static std::shared_ptr<Font> GetBuiltin(std::string_view name);

  private:
    std::string name_;
};

}  // namespace engine
