/*
 * Reads text files up to a size limit and replaces them so that a reader finds either the old or
 * the new content. A write goes to a temporary file in the target's folder, is flushed, and is
 * then renamed over the target; links are resolved first so that the file behind them is replaced.
 * Failures come back as a false result with a FileError. Helpers find temporaries left by
 * interrupted writes and move an unreadable file to a new name.
 */
#include "engine/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/DateTime.h"

namespace engine {

namespace {

// The default reads errno at the moment of the call, so this must follow the failed system call
// before another one can overwrite it.
FileError Failure(const std::string& what, const std::string& path, int number = errno) {
    std::error_code code(number, std::generic_category());
    return {what + " " + path + ": " + code.message(), code};
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the text, so the loop goes on with the rest.
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Reads to the end, but never more than one byte past `maxBytes`.
bool ReadBounded(int fd, const std::string& path, size_t maxBytes, std::string& text, FileError& error) {
    text.clear();
    char buffer[1 << 16];
    // Asking for one byte past the limit tells a full file from one that is too long. With a limit
    // of 10, a 10-byte file then reads 0 and succeeds, while an 11-byte file reaches 11 and leaves
    // the loop.
    while (text.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, maxBytes + 1 - text.size()));
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Failure("cannot read", path);
            return false;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    // No system call failed here, so the error number is given explicitly.
    error = Failure("cannot read more than " + std::to_string(maxBytes) + " bytes of", path, EFBIG);
    return false;
}

// Makes a rename in the folder durable; folders that cannot be synced are left as they are.
void SyncFolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent, which means the current folder.
    const int fd = OpenRetrying(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Digits without colons, fit for a file name, and in an order that sorts by time.
std::string UtcStamp() {
    const DateTime now = DateTime::UtcNow();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buffer;
}

std::string TemporaryPrefixOf(const std::string& target) { return target + ".tmp-"; }

// A new temporary file beside `target`, open for writing, or -1 with the error.
int CreateTemporary(const std::string& target, std::string& temporary, FileError& error) {
    // The process id keeps the names of two running processes apart.
    const std::string first = TemporaryPrefixOf(target) + std::to_string(::getpid());
    temporary = first;
    // O_EXCL makes the open fail if the name exists, even as a link, so nothing already there is
    // overwritten.
    int fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Whatever holds the name (a folder, a file of a process that had this id) is not ours to remove.
    for (int n = 2; fd < 0 && errno == EEXIST && n <= 100; ++n) {
        temporary = first + "-" + std::to_string(n);
        fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    }
    if (fd < 0) error = Failure("cannot create", temporary);
    return fd;
}

}  // namespace

bool FileStorage::Exists(const std::string& path) {
    // stat follows links, so a link whose target is missing counts as not existing, as does a path
    // that cannot be examined.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool FileStorage::ReadAllText(const std::string& path, size_t maxBytes, std::string& text, FileError& error) {
    // Opening a FIFO would otherwise wait for a writer.
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        error = Failure("cannot open", path);
        return false;
    }
    // Examines the open descriptor rather than the path, so the file checked is the file read even
    // if the name changes meanwhile.
    struct stat info {};
    bool ok = false;
    if (::fstat(fd, &info) != 0)
        error = Failure("cannot examine", path);
    else if (!S_ISREG(info.st_mode))
        error = {path + " is not a regular file", std::make_error_code(std::errc::invalid_argument)};
    else
        ok = ReadBounded(fd, path, maxBytes, text, error);
    ::close(fd);
    return ok;
}

// Renaming over a link would replace the link itself, so writers need the path behind it. A path
// that is not a link, or does not exist, comes back unchanged.
std::string FileStorage::ResolveLinks(const std::string& path) {
    std::filesystem::path target = path;
    std::error_code failure;
    // As many links as the system itself follows in one path.
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(target, failure); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, failure);
        if (failure) break;
        // A relative link counts from its own folder: /a/link pointing to b/file gives /a/b/file.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

std::string FileStorage::TemporaryPathFor(const std::string& path) {
    // The first name CreateTemporary tries; when that is taken, the real one carries a further
    // suffix.
    return TemporaryPrefixOf(ResolveLinks(path)) + std::to_string(::getpid());
}

bool FileStorage::CanWriteBeside(const std::string& path, FileError& error) {
    std::string temporary;
    // Tests by creating a real file, which also meets obstacles that permission bits do not show,
    // such as a read-only file system.
    const int fd = CreateTemporary(ResolveLinks(path), temporary, error);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(temporary.c_str());
    return true;
}

bool FileStorage::WriteAllTextSafely(const std::string& path, std::string_view text, FileError& error) {
    const std::string target = ResolveLinks(path);
    std::string temporary;
    const int fd = CreateTemporary(target, temporary, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text);
    if (!ok) error = Failure("cannot write", temporary);
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Failure("cannot flush", temporary);
    }
    // close stands first in the condition so that it runs after an earlier failure too, while `ok`
    // keeps the first error from being replaced.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Failure("cannot close", temporary);
    }
    // Both names are in one folder, so the rename stays within one file system and swaps the file
    // in a single step.
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = Failure("cannot rename " + temporary + " over", target);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

std::vector<std::string> FileStorage::RemoveLeftoverTemporaries(const std::string& path, FileError& error) {
    const std::filesystem::path target = ResolveLinks(path);
    // The prefix leaves out the process id, so temporaries of earlier runs match as well.
    const std::string prefix = TemporaryPrefixOf(target.filename().string());
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Collected first and removed afterwards, so the folder does not change while it is being
    // listed.
    std::vector<std::filesystem::path> leftovers;
    std::error_code failure;
    for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        // Only files: a write never leaves anything else behind.
        if (it->path().filename().string().starts_with(prefix) && it->symlink_status(failure).type() == std::filesystem::file_type::regular)
            leftovers.push_back(it->path());
    }
    std::vector<std::string> removed;
    // One failed removal does not stop the others; `error` then describes the last failure.
    for (const std::filesystem::path& leftover : leftovers) {
        if (std::filesystem::remove(leftover, failure))
            removed.push_back(leftover.string());
        else
            error = {"cannot remove " + leftover.string() + ": " + failure.message(), failure};
    }
    return removed;
}

bool FileStorage::MoveAsideAsCorrupt(const std::string& path, std::string& movedTo, FileError& error) {
    // The path is used without resolving links, so for a link it is the link that is renamed.
    const std::string base = path + ".corrupt-" + UtcStamp();
    movedTo = base;
    // A second file moved aside within the same second gets "-2", so the earlier one is kept.
    for (int n = 2; Exists(movedTo); ++n) movedTo = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), movedTo.c_str()) != 0) {
        error = Failure("cannot rename " + path + " to", movedTo);
        return false;
    }
    SyncFolderOf(movedTo);
    return true;
}

}  // namespace engine
