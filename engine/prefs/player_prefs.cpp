/*
 * Serves the game's typed reads and writes by forwarding them to the current runtime's
 * `PrefsStore`. The three getters share `Read`, which turns a missing, damaged or wrongly typed
 * value into the caller's default. No state is kept here, so each call looks the store up again.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

namespace engine {

namespace {

// The cases follow the order of the alternatives in `PrefValue`. `Read` handles a damaged value
// before calling this, so the default case means a string there.
std::string_view TypeName(const PrefValue& value) {
    switch (value.index()) {
        case 0:
            return "an int";
        case 1:
            return "a float";
        default:
            return "a string";
    }
}

// The stored T under `key`, or the default: silently when the key is missing, with one error line
// when the stored value is damaged or of another type.
template <class T>
T Read(std::string_view key, T defaultValue, std::string_view wanted) {
    PrefValue* value = PrefsStore::Current().Find(key);
    if (!value) return defaultValue;
    // Types are never converted: a key holding the float 1.5 read with `GetInt` gives the default
    // and logs "it holds a float, not an int", on every such read.
    if (const T* typed = std::get_if<T>(value)) return *typed;
    std::string problem;
    if (auto* damaged = std::get_if<DamagedPref>(value)) {
        // Once per run: the game reads such a key again and again until it writes it.
        if (damaged->reported) return defaultValue;
        // `Find` returns a pointer into the store, so the flag stays set for later reads and for
        // the check made before the key is overwritten.
        damaged->reported = true;
        problem = "the stored " + damaged->type + " value \"" + damaged->text + "\" " + damaged->reason +
                  " (it is kept in table kv_damaged when the key is written)";
    } else {
        problem = "it holds " + std::string(TypeName(*value)) + ", not " + std::string(wanted);
    }
    Debug::LogError("PlayerPrefs: key \"" + std::string(key) + "\": " + problem + "; using the default");
    return defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key, defaultValue, "an int");
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue, "a float");
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue), "a string");
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PrefsStore::Current().Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PrefsStore::Current().Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PrefsStore::Current().Set(key, std::string(value));
}

// True for a value of any type, damaged ones included, so a getter may still return its default
// for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) {
    return PrefsStore::Current().Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsStore::Current().Erase(key);
}
void PlayerPrefs::DeleteAll() {
    PrefsStore::Current().Clear();
}
void PlayerPrefs::Save() {
    PrefsStore::Current().Save();
}
bool PlayerPrefs::UseFile(const std::filesystem::path& path) {
    return PrefsStore::Current().UseFile(path);
}
bool PlayerPrefs::usingFile() {
    return PrefsStore::Current().usingFile();
}
void PlayerPrefs::SetBeforeCommit(BeforeCommitHook hook) {
    PrefsStore::Current().SetBeforeCommit(std::move(hook));
}

const std::string& PlayerPrefs::writeError() {
    return PrefsStore::Current().writeError();
}

PrefsTransaction::PrefsTransaction() {
    PrefsStore::Current().BeginTransaction();
}
// Looks the store up anew, so the object must end under the same current runtime it began in. A
// destructor has no result to return; a failed commit shows in `writeError()`.
PrefsTransaction::~PrefsTransaction() {
    PrefsStore::Current().EndTransaction();
}

}  // namespace engine
