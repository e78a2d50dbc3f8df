#include "app/events_file.h"

#include <cerrno>
#include <cstring>

#include "app/data_lock.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/recorder.h"

namespace therapist {

namespace fs = std::filesystem;

EventsFile::~EventsFile() {
    if (_file) std::fclose(_file);
}

bool EventsFile::Failed(const char* what) {
    _error =
        std::string("cannot ") + what + " the events file " + _path.string() + ": " + std::strerror(errno);
    return false;
}

bool EventsFile::Open(const fs::path& path) {
    _path = path;
    _file = std::fopen(path.c_str(), "wbe");
    return _file || Failed("create");
}

bool EventsFile::Append() {
    // A write that failed once may have lost records: later ones would leave a gap, not a record.
    if (!_file || !_error.empty()) return false;
    sdk::Recorder& recorder = sdk::Recorder::Current();
    for (const sdk::Record& record : recorder.Records()) {
        // Texts come from outside too (remote values): bytes that are not UTF-8 are replaced, not fatal.
        const std::string line =
            record.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), _file) != line.size()) return Failed("write");
    }
    // Written out: the session need not hold them any longer.
    recorder.ForgetRecords();
    return true;
}

bool EventsFile::Flush() {
    return Append() && (std::fflush(_file) == 0 || Failed("write"));
}

bool EventsFile::Close() {
    if (!_file) return false;
    const bool flushed = Flush();
    const bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    return flushed && (closed || Failed("close"));
}

namespace {
// The file a path names once every symbolic link is followed, also a link whose target does not exist
// yet (the save of a fresh data directory): weakly_canonical alone stops at such a link.
fs::path Resolved(const fs::path& file) {
    std::error_code error;
    fs::path path = fs::absolute(file, error);
    // The system's own limit of links in a row; a loop of links ends here too.
    constexpr int kMaxLinks = 40;
    for (int links = 0; links < kMaxLinks && fs::is_symlink(fs::symlink_status(path, error)); ++links) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return fs::weakly_canonical(path, error);
}
}  // namespace

bool NamesPlayerData(const fs::path& file, const fs::path& dataDir) {
    const fs::path prefs = dataDir / engine::kPrefsFileName;
    const fs::path candidates[] = {prefs, fs::path(prefs.string() + "-wal"),
                                   fs::path(prefs.string() + "-shm"), fs::path(prefs.string() + "-journal"),
                                   dataDir / DataDirectoryLock::kFileName};
    const fs::path named = Resolved(file);
    for (const fs::path& candidate : candidates) {
        std::error_code ignored;
        if (Resolved(candidate) == named) return true;
        // Another name of the same file (a hard link) is the same file too.
        if (fs::exists(file, ignored) && fs::exists(candidate, ignored) &&
            fs::equivalent(file, candidate, ignored))
            return true;
    }
    return false;
}

}  // namespace therapist
