#pragma once
// A font as state: its name, the file it came from (none for a built-in one) and the fonts that
// supply glyphs it lacks. Texts and resources share fonts through std::shared_ptr; nothing
// rasterises them here.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
  public:
    explicit Font(std::string name, std::filesystem::path file = {})
        : name_(std::move(name)), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    std::vector<std::shared_ptr<Font>> fallbackFontTable;

    // A font that comes with the engine, one instance per runtime: "Arial". Any other name is
    // logged and gives null. Provided by the UI module.
    static std::shared_ptr<Font> GetBuiltin(std::string_view name);

  private:
    std::string name_;
    std::filesystem::path file_;
};

}  // namespace engine
