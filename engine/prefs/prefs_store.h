#pragma once
// The state behind PlayerPrefs, one per runtime: the values in memory (every read is served from
// here) and, once opened, the file every change is written through to.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/prefs_value.h"
#include "engine/prefs/sqlite_prefs_file.h"

namespace engine {

class PrefsStore {
  public:
    // The current runtime's store.
    static PrefsStore& Current();

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void Clear();
    void Save();
    bool UseFile(const std::filesystem::path& path);
    bool usingFile() const { return file_ != nullptr; }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    bool WriteAll(SqlitePrefsFile& file) const;
    static bool Load(SqlitePrefsFile& file, Map& into);
    void ReportWriteFailure(std::string_view what, std::string_view key) const;

    Map values_;
    std::unique_ptr<SqlitePrefsFile> file_;
};

}  // namespace engine
