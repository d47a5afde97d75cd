#include "engine/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/DateTime.h"

namespace engine {

namespace {

std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::error_code(errno, std::generic_category()).message();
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
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename in the folder durable; folders that cannot be synced are left as they are.
void SyncFolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    const int fd = OpenRetrying(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string UtcStamp() {
    const DateTime now = DateTime::UtcNow();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buffer;
}

}  // namespace

bool FileStorage::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool FileStorage::ReadAllText(const std::string& path, std::string& text, std::string& error) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = Describe("cannot open", path);
        return false;
    }
    text.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Describe("cannot read", path);
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

std::string FileStorage::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

bool FileStorage::WriteAllTextSafely(const std::string& path, std::string_view text, std::string& error) {
    const std::string temporary = TemporaryPathFor(path);
    const int fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temporary);
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) error = Describe("cannot write", temporary);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Describe("cannot flush", temporary);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe("cannot close", temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Describe("cannot rename " + temporary + " over", path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool FileStorage::RemoveLeftoverTemporary(const std::string& path, std::string& error) {
    const std::string temporary = TemporaryPathFor(path);
    if (!Exists(temporary)) return false;
    std::error_code failure;
    if (!std::filesystem::remove(temporary, failure)) {
        error = "cannot remove " + temporary + ": " + failure.message();
        return false;
    }
    return true;
}

bool FileStorage::MoveAsideAsCorrupt(const std::string& path, std::string& movedTo, std::string& error) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    movedTo = base;
    for (int n = 2; Exists(movedTo); ++n) movedTo = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), movedTo.c_str()) != 0) {
        error = Describe("cannot rename " + path + " to", movedTo);
        return false;
    }
    SyncFolderOf(movedTo);
    return true;
}

}  // namespace engine
