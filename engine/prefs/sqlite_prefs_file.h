#pragma once
// The prefs store's file: one SQLite table `kv (key TEXT PRIMARY KEY, type TEXT, value TEXT)` in WAL
// mode, with the few statements it needs prepared once, and the side table `kv_damaged` where a
// stored value that could not be read is kept, with the time it was replaced, for a person to inspect. Every
// SQLite result is checked; failures come back as false with the reason in `lastError()`.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsFile {
  public:
    // Null, with the reason in `error`, when the file cannot be opened as a prefs store. Opening
    // never deletes, truncates or rewrites an existing file.
    static std::unique_ptr<SqlitePrefsFile> Open(const std::filesystem::path& path, std::string& error);
    ~SqlitePrefsFile();
    SqlitePrefsFile(const SqlitePrefsFile&) = delete;
    SqlitePrefsFile& operator=(const SqlitePrefsFile&) = delete;

    using RowVisitor =
        std::function<void(std::string_view key, std::string_view type, std::string_view text)>;
    bool ReadAll(const RowVisitor& visit);
    bool Put(std::string_view key, std::string_view type, std::string_view text);
    bool Delete(std::string_view key);
    // Keeps a damaged row in `kv_damaged` before the row is replaced or deleted.
    bool KeepDamaged(std::string_view key, std::string_view type, std::string_view text,
                     std::string_view reason);
    bool DeleteAll();
    // Copies the log into the database file with syncs, for durability beyond a killed process.
    bool Checkpoint();
    // Several Puts as one transaction (one sync instead of many).
    bool Begin();
    bool Commit();
    void Rollback();

    const std::string& lastError() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    explicit SqlitePrefsFile(std::filesystem::path path);
    bool Init();
    bool CanWrite();
    bool Exec(const char* sql);
    bool Prepare(const char* sql, sqlite3_stmt** out);
    bool BindText(sqlite3_stmt* statement, int index, std::string_view text);
    bool StepDone(sqlite3_stmt* statement);
    bool Fail(std::string_view what, int code);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* keepDamaged_ = nullptr;
    std::string error_;
};

}  // namespace engine
