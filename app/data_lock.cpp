#include "app/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace therapist {

namespace {
// The holder's process id, as it wrote it, for the message of the one refused.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, read > 0 ? static_cast<std::size_t>(read) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder.empty() ? std::string() : " (process " + holder + ")";
}
}  // namespace

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& dataDir,
                                                              std::string& error) {
    const auto path = dataDir / kFileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        error = code == EWOULDBLOCK
                    ? "the data directory " + dataDir.string() + " is in use by another therapist" +
                          HolderOf(fd) + "; wait for it to end or choose another --data-dir"
                    : "cannot lock " + path.string() + ": " + std::strerror(code);
        close(fd);
        return nullptr;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // The id is only for messages; failing to write it does not weaken the lock.
    if (ftruncate(fd, 0) == 0) [[maybe_unused]]
        const auto written = pwrite(fd, pid.data(), pid.size(), 0);
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd));
}

DataDirectoryLock::~DataDirectoryLock() {
    close(_fd);  // closing the descriptor releases the lock
}

}  // namespace therapist
