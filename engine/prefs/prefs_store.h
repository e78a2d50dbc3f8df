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

    // The value under `key`, or null. A damaged value is handed out as it is; its `reported` flag
    // tells whether its error line was logged already.
    PrefValue* Find(std::string_view key);
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void Clear();
    void Save();
    bool UseFile(const std::filesystem::path& path);
    bool usingFile() const { return file_ != nullptr; }

    // Changes between the outermost Begin and its End are one transaction of the file.
    void BeginTransaction();
    void EndTransaction();
    // The first failed write of the file, empty while every write succeeded.
    const std::string& writeError() const { return writeError_; }
    // See PlayerPrefs::SetBeforeCommit.
    void SetBeforeCommit(std::function<bool(std::string&)> hook) { beforeCommit_ = std::move(hook); }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    // Runs one file write unless the transaction it belongs to has failed already.
    bool Write(std::string_view what, std::string_view key,
               const std::function<bool(SqlitePrefsFile&)>& write);
    // Keeps a damaged value in the file's side table before `key` is overwritten or deleted.
    bool KeepIfDamaged(std::string_view key);
    bool WriteAll(SqlitePrefsFile& file) const;
    static bool Load(SqlitePrefsFile& file, Map& into);
    // Runs the hook before a commit; false (reported) when it failed.
    bool ReadyToCommit(std::string_view what, std::string_view key);
    void ReportWriteFailure(std::string_view what, std::string_view key, std::string_view reason);

    Map values_;
    std::unique_ptr<SqlitePrefsFile> file_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    bool saveAfterTransaction_ = false;
    std::string writeError_;
    std::function<bool(std::string&)> beforeCommit_;
};

}  // namespace engine
