#include "engine/prefs/sqlite_prefs_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {
// Rows are text throughout (numbers in invariant form), so the file reads plainly with the sqlite3
// command and nothing depends on SQLite's numeric conversions.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL)";
constexpr const char* kDamagedSchema =
    "CREATE TABLE IF NOT EXISTS kv_damaged (key TEXT NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL, "
    "reason TEXT NOT NULL, replaced_at TEXT NOT NULL)";
constexpr const char* kKeepDamaged =
    "INSERT INTO kv_damaged (key, type, value, reason, replaced_at) "
    "VALUES (?1, ?2, ?3, ?4, strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))";
constexpr const char* kPut =
    "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, type, value FROM kv";
// Another process holding the file briefly (a test reading it, a backup) is waited for, not failed.
constexpr int kBusyTimeoutMs = 2000;

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The first of the file and its side files that exists but cannot be written, with the reason. Asked
// before SQLite opens the file: opened read-only, it would make side files as read-only as the file,
// and those would refuse every later run after the file itself was made writable again.
std::optional<std::string> UnwritableFile(const std::filesystem::path& path) {
    for (const std::string& file : {path.string(), path.string() + "-wal", path.string() + "-shm"}) {
        if (access(file.c_str(), F_OK) != 0 || access(file.c_str(), W_OK) == 0) continue;
        return file + " cannot be written (" + std::strerror(errno) + "); make it writable to go on";
    }
    return std::nullopt;
}

// Resets a statement and clears its bindings when the scope ends, whatever path it takes.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);  // repeats the step's result code, already handled there
        sqlite3_clear_bindings(statement);
    }
};
}  // namespace

SqlitePrefsFile::SqlitePrefsFile(std::filesystem::path path) : path_(std::move(path)) {}

std::unique_ptr<SqlitePrefsFile> SqlitePrefsFile::Open(const std::filesystem::path& path,
                                                       std::string& error) {
    std::unique_ptr<SqlitePrefsFile> file(new SqlitePrefsFile(path));
    if (file->Init()) return file;
    error = file->error_;
    return nullptr;
}

bool SqlitePrefsFile::Init() {
    if (auto unwritable = UnwritableFile(path_)) {
        error_ = std::move(*unwritable);
        return false;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return Fail("open", rc);
    if (int code = sqlite3_extended_result_codes(db_, 1); code != SQLITE_OK) return Fail("configure", code);
    if (int code = sqlite3_busy_timeout(db_, kBusyTimeoutMs); code != SQLITE_OK)
        return Fail("configure", code);

    // WAL: a commit is one append to the log, and a killed process never loses a committed write.
    sqlite3_stmt* mode = nullptr;
    if (!Prepare("PRAGMA journal_mode=WAL", &mode)) return false;
    const int step = sqlite3_step(mode);
    const std::string journal(step == SQLITE_ROW ? ColumnText(mode, 0) : std::string_view());
    sqlite3_finalize(mode);
    if (step != SQLITE_ROW) return Fail("set the journal mode", step);
    if (journal != "wal") {
        error_ = "the file does not support WAL (journal mode \"" + journal + "\")";
        return false;
    }
    // NORMAL syncs at checkpoints, not at every commit: a commit still survives the process being
    // killed, which is the promise of a write-through store; Save() checkpoints for power loss.
    return Exec("PRAGMA synchronous=NORMAL") && CanWrite() && Exec(kSchema) && Exec(kDamagedSchema) &&
           Prepare(kPut, &put_) && Prepare(kDelete, &delete_) && Prepare(kDeleteAll, &deleteAll_) &&
           Prepare(kSelectAll, &selectAll_) && Prepare(kKeepDamaged, &keepDamaged_);
}

bool SqlitePrefsFile::CanWrite() {
    // A file (or a side file -wal/-shm) that can be read but not written opens without complaint and
    // fails only at the first write, after the game has played on. Taking the write lock once tells now.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error_ = "the file cannot be written (it opens read-only)";
        return false;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        error_ = "the file cannot be written: " + error_;
        return false;
    }
    return Exec("ROLLBACK");
}

SqlitePrefsFile::~SqlitePrefsFile() {
    for (sqlite3_stmt* statement : {put_, delete_, deleteAll_, selectAll_, keepDamaged_})
        sqlite3_finalize(statement);
    if (db_ && sqlite3_close(db_) != SQLITE_OK)
        Debug::LogError("PlayerPrefs: closing \"" + path_.string() + "\" failed: " + sqlite3_errmsg(db_));
}

bool SqlitePrefsFile::Fail(std::string_view what, int code) {
    error_ = std::string(what) + " failed: " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)) + " (" +
             sqlite3_errstr(code) + ")";
    // Nothing here repairs or replaces a damaged save; the player is told which file it is and the way on.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        error_ += "; " + path_.string() +
                  " is damaged and is left as it is: move it away (with its -wal and -shm files, if any) "
                  "to start afresh with a new save";
    return false;
}

bool SqlitePrefsFile::Exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    error_ = std::string("\"") + sql + "\" failed: " + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return false;
}

bool SqlitePrefsFile::Prepare(const char* sql, sqlite3_stmt** out) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    return rc == SQLITE_OK || Fail(std::string("preparing \"") + sql + "\"", rc);
}

bool SqlitePrefsFile::BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer; SQLite would bind that as NULL, not as "".
    const char* data = text.data() ? text.data() : "";
    const int rc = sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return rc == SQLITE_OK || Fail("binding a value", rc);
}

bool SqlitePrefsFile::StepDone(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_DONE || Fail("writing", rc);
}

bool SqlitePrefsFile::ReadAll(const RowVisitor& visit) {
    ResetOnExit reset{selectAll_};
    for (;;) {
        const int rc = sqlite3_step(selectAll_);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return Fail("reading", rc);
        visit(ColumnText(selectAll_, 0), ColumnText(selectAll_, 1), ColumnText(selectAll_, 2));
    }
}

bool SqlitePrefsFile::Put(std::string_view key, std::string_view type, std::string_view text) {
    ResetOnExit reset{put_};
    return BindText(put_, 1, key) && BindText(put_, 2, type) && BindText(put_, 3, text) && StepDone(put_);
}

bool SqlitePrefsFile::Delete(std::string_view key) {
    ResetOnExit reset{delete_};
    return BindText(delete_, 1, key) && StepDone(delete_);
}

bool SqlitePrefsFile::KeepDamaged(std::string_view key, std::string_view type, std::string_view text,
                                  std::string_view reason) {
    ResetOnExit reset{keepDamaged_};
    return BindText(keepDamaged_, 1, key) && BindText(keepDamaged_, 2, type) &&
           BindText(keepDamaged_, 3, text) && BindText(keepDamaged_, 4, reason) && StepDone(keepDamaged_);
}

bool SqlitePrefsFile::DeleteAll() {
    ResetOnExit reset{deleteAll_};
    return StepDone(deleteAll_);
}

bool SqlitePrefsFile::Checkpoint() {
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    return rc == SQLITE_OK || Fail("checkpoint", rc);
}

bool SqlitePrefsFile::Begin() {
    return Exec("BEGIN IMMEDIATE");
}
bool SqlitePrefsFile::Commit() {
    return Exec("COMMIT");
}

void SqlitePrefsFile::Rollback() {
    // Only after a failed step; if SQLite already rolled back, this reports "no transaction".
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

}  // namespace engine
