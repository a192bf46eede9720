/*
 * Holds the folder with an exclusive non-blocking flock on its directory descriptor, kept open
 * until destruction.
 */
#include "forms/FolderHold.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace forms {

FolderHold::FolderHold(const std::filesystem::path& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int held;
    while ((held = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (held == 0) return;
    // EWOULDBLOCK means another descriptor holds the lock; any other failure counts as not held by
    // another.
    heldByAnother_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

FolderHold::~FolderHold() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace forms
