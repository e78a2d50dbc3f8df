#pragma once
// One program at a time per data directory: an advisory lock on a file in it, held for the life of
// the process (the system drops it when the process ends, also when it is killed).
#include <filesystem>
#include <memory>
#include <string>

namespace therapist {

class DataDirectoryLock {
  public:
    static constexpr const char* kFileName = "therapist.lock";

    // The held lock, or null with the reason in `error` (another process holds it, or the lock
    // file cannot be made).
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::filesystem::path& dataDir,
                                                      std::string& error);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  private:
    explicit DataDirectoryLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace therapist
