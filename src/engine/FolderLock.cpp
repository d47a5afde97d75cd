/*
 * Takes an exclusive flock on a file in the folder at construction and gives it up by closing the
 * descriptor in the destructor. An open or lock failure is not thrown but kept in state_ and
 * error_.
 */
#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {
std::string Reason() { return std::error_code(errno, std::generic_category()).message(); }
}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/" + FileName;
    do fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        error_ = "cannot open " + path + ": " + Reason();
        return;
    }
    int locked;
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for its
    // holder.
    do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        error_ = "another game is running on the data folder " + folder + " (it holds " + path + ")";
    } else {
        error_ = "cannot lock " + path + ": " + Reason();
    }
    // The messages are built before this, because close may overwrite errno.
    if (state_ != State::Held) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
