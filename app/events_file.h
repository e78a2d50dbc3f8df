#pragma once
// The run's record of everything the game sent to the SDK stand-ins, as JSON lines: the file is
// rewritten at the start of a run and appended to as the game runs, so a killed run keeps what was
// flushed before it died. The program flushes it before each commit of the player's data and at the
// end of each frame, so nothing stored lacks the calls that led to it.
#include <cstdio>
#include <filesystem>
#include <string>

namespace therapist {

class EventsFile {
  public:
    EventsFile() = default;
    ~EventsFile();
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;

    // Creates or empties the file; false with the reason in `error()`.
    bool Open(const std::filesystem::path& path);
    // Writes the records the current recorder received since the last call.
    bool Append();
    // Hands what was written to the system, so it survives the process (no sync: a killed process,
    // not a lost machine, is what it guards against). After a failed write every call fails.
    bool Flush();
    bool Close();

    const std::string& error() const { return _error; }
    const std::filesystem::path& path() const { return _path; }

  private:
    bool Failed(const char* what);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    std::string _error;
};

// Whether `file` names the player's data in `dataDir` (the prefs database, its side files or the
// directory's lock): writing there would destroy the save.
bool NamesPlayerData(const std::filesystem::path& file, const std::filesystem::path& dataDir);

}  // namespace therapist
