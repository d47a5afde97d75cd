#pragma once

#include <string>

namespace engine {

// An advisory lock (flock) on the file "equagrid.lock" in a folder, held while the object lives, so
// that two games never write one data folder at the same time.
class FolderLock {
public:
    enum class State {
        Held,           // this process holds the lock
        HeldElsewhere,  // another process holds it
        Unavailable,    // no lock file could be opened there (the folder cannot be written, say)
    };
    static constexpr const char* FileName = "equagrid.lock";

    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // What failed, for HeldElsewhere and Unavailable.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace engine
