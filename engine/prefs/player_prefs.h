#pragma once
// The game's key-value store of ints, floats and strings, on the current runtime. It lives in memory
// (each runtime starts empty) until the program moves it onto a file with `UseFile`; from then on
// every Set, DeleteKey and DeleteAll is written through before it returns.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The prefs file's name inside the data directory (see engine/core/data_dir.h).
inline constexpr const char* kPrefsFileName = "prefs.db";

class PlayerPrefs {
  public:
    // A missing key gives the default silently; a stored value of another type gives the default with
    // an error line. A stored value whose text does not parse gives the default with one error line
    // per run and stays in the store untouched until the key is written; then it is kept in the
    // file's table kv_damaged (with the time) for a person to inspect. A whole number beyond the
    // range of an int reads as the nearest end of the range, with a warning when the file is opened.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes are already durable against a killed process when they return; Save also makes them
    // durable against a power loss.
    static void Save();

    // Opens (or creates) the SQLite store at `path` and loads it. Values set while the store was
    // only in memory are written into the file. A file that cannot be written (nor its -wal or -shm
    // side file) is a failure too. On failure the error is logged, the file is left as it was and the
    // store stays where it was.
    static bool UseFile(const std::filesystem::path& path);
    static bool usingFile();
    // The first write to the file that failed since it was opened; empty while all succeeded. The
    // values in memory keep what the game set either way.
    static const std::string& writeError();
    // Runs before each change reaches the file (a write outside a transaction, a transaction's
    // commit), so that what must be written before anything is stored (the program's record of the
    // calls that led to it) is. When it fails, with the reason in `error`, the change is not stored
    // and writeError() says why. An empty hook (the default) runs nothing.
    using BeforeCommitHook = std::function<bool(std::string& error)>;
    static void SetBeforeCommit(BeforeCommitHook hook);
};

// The changes made while it lives are one transaction of the file: all of them are stored, or, when
// one write fails, none (and writeError() says why). Nested transactions join the outermost one,
// which commits when it ends; a Save inside one runs after that commit.
class PrefsTransaction {
  public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;
};

}  // namespace engine
