/*
 * Keeps the preferences in a map and mirrors each change into an SQLite file once one is open.
 * `Set`, `Erase` and `Clear` go through `Write`, which applies the transaction and commit-hook
 * rules, and then change the map whatever the file did. Transactions are counted by depth, and
 * only the outermost begin and end touch the file. `UseFile` replaces the map and the file
 * together, once everything that can fail has succeeded.
 */
#include "engine/prefs/prefs_store.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

PrefsStore& PrefsStore::Current() {
    return StaticState<PrefsStore>();
}

// The pointer leads into the map, so it must not be used after its key is erased or the map is
// cleared or replaced.
PrefValue* PrefsStore::Find(std::string_view key) {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool PrefsStore::Write(std::string_view what, std::string_view key,
                       const std::function<bool(SqlitePrefsFile&)>& write) {
    // Without a file there is nothing to store, which counts as success, so callers need not tell
    // the two modes apart.
    if (!file_) return true;
    // After a failed write SQLite may have ended the transaction itself; later writes would then be
    // committed one by one, and the transaction would no longer be all or nothing.
    if (transactionDepth_ > 0 && transactionFailed_) return false;
    // Outside a transaction each write is its own commit.
    if (transactionDepth_ == 0 && !ReadyToCommit(what, key)) return false;
    if (write(*file_)) return true;
    ReportWriteFailure(what, key, file_->lastError());
    // One failure condemns the whole transaction: later writes are skipped, and the outermost end
    // rolls back.
    if (transactionDepth_ > 0) transactionFailed_ = true;
    return false;
}

// True means the caller may go on to overwrite or delete the key. False means the damaged text
// could not be kept, so the caller leaves the file's row alone rather than lose the only copy.
bool PrefsStore::KeepIfDamaged(std::string_view key) {
    const PrefValue* value = Find(key);
    const auto* damaged = value ? std::get_if<DamagedPref>(value) : nullptr;
    if (!damaged) return true;
    if (!damaged->reported)
        Debug::LogError("PlayerPrefs: key \"" + std::string(key) + "\": the stored " + damaged->type +
                        " value \"" + damaged->text + "\" " + damaged->reason +
                        "; it is replaced and kept in table kv_damaged");
    return Write("keep the damaged value of", key, [&](SqlitePrefsFile& file) {
        return file.KeepDamaged(key, damaged->type, damaged->text, damaged->reason);
    });
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // The memory copy changes even when the file write fails: the game goes on with the value it
    // set, and the failure is in the log and in writeError().
    if (KeepIfDamaged(key)) {
        // Both are taken before `value` is moved into the map below; the lambda borrows them,
        // which works because `Write` runs it before returning.
        const std::string tag(PrefTypeTag(value));
        const std::string text = PrefValueText(value);
        Write("store", key, [&](SqlitePrefsFile& file) { return file.Put(key, tag, text); });
    }
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void PrefsStore::Erase(std::string_view key) {
    if (KeepIfDamaged(key)) Write("delete", key, [&](SqlitePrefsFile& file) { return file.Delete(key); });
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::Clear() {
    // The transaction makes keeping the damaged values and deleting the rows succeed or fail
    // together. Inside an outer transaction it simply joins that one.
    BeginTransaction();
    bool kept = true;
    // Once one value cannot be kept, the rest are not tried and the deletion is skipped. The map
    // is emptied only at the end, as this loop reads the damaged values from it.
    for (const auto& entry : values_) kept = kept && KeepIfDamaged(entry.first);
    if (kept) Write("delete", "every key", [](SqlitePrefsFile& file) { return file.DeleteAll(); });
    EndTransaction();
    values_.clear();
}

void PrefsStore::Save() {
    if (!file_) return;
    // A checkpoint cannot run inside a write transaction; it follows the commit.
    if (transactionDepth_ > 0) {
        saveAfterTransaction_ = true;
        return;
    }
    if (!file_->Checkpoint())
        Debug::LogError("PlayerPrefs: saving \"" + file_->path().string() +
                        "\" failed: " + file_->lastError());
}

void PrefsStore::BeginTransaction() {
    // The depth rises even without a file, so each end still finds its begin. Two nested
    // transactions take it 0, 1, 2, 1, 0, and only the first step begins one in the file.
    if (transactionDepth_++ > 0 || !file_) return;
    transactionFailed_ = false;
    if (!file_->Begin()) {
        ReportWriteFailure("begin a transaction for", "the next changes", file_->lastError());
        // Marks the transaction failed so that its writes are skipped; otherwise each would be
        // committed alone.
        transactionFailed_ = true;
    }
}

void PrefsStore::EndTransaction() {
    // An end without a begin is ignored, and an inner end only lowers the depth.
    if (transactionDepth_ == 0 || --transactionDepth_ > 0 || !file_) return;
    if (transactionFailed_) {
        file_->Rollback();
        Debug::LogError("PlayerPrefs: none of the changes of the failed transaction were stored in \"" +
                        file_->path().string() + "\"");
    } else if (!ReadyToCommit("commit the changes of", "a transaction")) {
        file_->Rollback();
    } else if (!file_->Commit()) {
        ReportWriteFailure("commit the changes of", "a transaction", file_->lastError());
        file_->Rollback();
    }
    transactionFailed_ = false;
    // The depth is 0 by now, so `Save` reaches the checkpoint instead of postponing itself again.
    // The flag is cleared first so that one request gives one save.
    if (saveAfterTransaction_) {
        saveAfterTransaction_ = false;
        Save();
    }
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
    // Nothing above touches the members, so any failure leaves the old map and file in use.
    values_ = std::move(loaded);
    file_ = std::move(file);
    writeError_.clear();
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

// Fills a separate map, so a read that fails halfway leaves only a partial copy for the caller to
// drop.
bool PrefsStore::Load(SqlitePrefsFile& file, Map& into) {
    return file.ReadAll([&into](std::string_view key, std::string_view type, std::string_view text) {
        std::string adjusted;
        into.insert_or_assign(std::string(key), DecodePref(type, text, &adjusted));
        if (!adjusted.empty())
            Debug::LogWarning("PlayerPrefs: key \"" + std::string(key) + "\": the stored value \"" +
                              std::string(text) + "\" " + adjusted);
    });
}

bool PrefsStore::ReadyToCommit(std::string_view what, std::string_view key) {
    std::string error;
    if (!beforeCommit_ || beforeCommit_(error)) return true;
    ReportWriteFailure(what, key, error);
    return false;
}

// Needs an open file, since the message names its path. Each failure is logged, but only the first
// is kept, as later ones often follow from it.
void PrefsStore::ReportWriteFailure(std::string_view what, std::string_view key, std::string_view reason) {
    std::string message = "could not " + std::string(what) + " \"" + std::string(key) + "\" in \"" +
                          file_->path().string() + "\": " + std::string(reason);
    Debug::LogError("PlayerPrefs: " + message);
    if (writeError_.empty()) writeError_ = std::move(message);
}

}  // namespace engine
