#include "engine/prefs/prefs_store.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

PrefsStore& PrefsStore::Current() {
    return StaticState<PrefsStore>();
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // The memory copy changes even when the file write fails: the game goes on with the value it
    // set, and the failure is in the log.
    if (file_ && !file_->Put(key, PrefTypeTag(value), PrefValueText(value))) ReportWriteFailure("store", key);
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void PrefsStore::Erase(std::string_view key) {
    if (file_ && !file_->Delete(key)) ReportWriteFailure("delete", key);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::Clear() {
    if (file_ && !file_->DeleteAll()) ReportWriteFailure("delete", "every key");
    values_.clear();
}

void PrefsStore::Save() {
    if (file_ && !file_->Checkpoint())
        Debug::LogError("PlayerPrefs: saving \"" + file_->path().string() +
                        "\" failed: " + file_->lastError());
}

bool PrefsStore::UseFile(const std::filesystem::path& path) {
    std::string error;
    auto file = SqlitePrefsFile::Open(path, error);
    // Values set before any file was open exist only here; carry them into the file so they are
    // not lost. Values of a previous file stay in that file.
    if (file && !file_ && !values_.empty() && !WriteAll(*file)) {
        error = file->lastError();
        file.reset();
    }
    Map loaded;
    if (file && !Load(*file, loaded)) {
        error = file->lastError();
        file.reset();
    }
    if (!file) {
        Debug::LogError("PlayerPrefs: cannot use \"" + path.string() + "\" (" + error + "); keeping the " +
                        (file_ ? "current file" : "values in memory only"));
        return false;
    }
    values_ = std::move(loaded);
    file_ = std::move(file);
    return true;
}

bool PrefsStore::WriteAll(SqlitePrefsFile& file) const {
    if (!file.Begin()) return false;
    for (const auto& [key, value] : values_) {
        if (!file.Put(key, PrefTypeTag(value), PrefValueText(value))) {
            file.Rollback();
            return false;
        }
    }
    if (file.Commit()) return true;
    file.Rollback();
    return false;
}

bool PrefsStore::Load(SqlitePrefsFile& file, Map& into) {
    return file.ReadAll([&into](std::string_view key, std::string_view type, std::string_view text) {
        into.insert_or_assign(std::string(key), DecodePref(type, text));
    });
}

void PrefsStore::ReportWriteFailure(std::string_view what, std::string_view key) const {
    Debug::LogError("PlayerPrefs: could not " + std::string(what) + " \"" + std::string(key) + "\" in \"" +
                    file_->path().string() + "\": " + file_->lastError());
}

}  // namespace engine
