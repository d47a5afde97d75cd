#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// What failed on which file ("cannot create /data/x.tmp-12: Permission denied") and the system's
// reason, for callers that tell the player why.
struct FileError {
    std::string message;
    std::error_code code;
};

// Whole-file access for the few files the game keeps. Failures return false and describe what
// happened to which file in `error`.
class FileStorage {
public:
    static bool Exists(const std::string& path);
    // Reads a regular file of at most `maxBytes`. Anything else (a FIFO, a device, a folder, a larger
    // file) is refused without waiting on it or reading past the bound.
    static bool ReadAllText(const std::string& path, size_t maxBytes, std::string& text, FileError& error);

    // Writes a temporary file beside the target, flushes it to disk and renames it over the target,
    // so the target holds either its old or its new text whatever happens. A symbolic link at `path`
    // is written through: the file it names is replaced and the link stays. After a failure the
    // previous file is as it was and the temporary file is gone.
    static bool WriteAllTextSafely(const std::string& path, std::string_view text, FileError& error);
    // Whether a write of `path` could make its temporary file: makes one and removes it again.
    static bool CanWriteBeside(const std::string& path, FileError& error);
    // The file a write of `path` replaces: `path` with the symbolic links at its end followed.
    static std::string ResolveLinks(const std::string& path);
    // The temporary file this process writes first for `path`: "<target>.tmp-<process id>". When
    // something else is in the way there, a number is appended.
    static std::string TemporaryPathFor(const std::string& path);
    // Removes the temporary files of `path` ("<target>.tmp-*") that writers killed mid-write left
    // behind, and returns their paths; a failed removal is described in `error`. Only for a time when
    // no other process writes the file.
    static std::vector<std::string> RemoveLeftoverTemporaries(const std::string& path, FileError& error);

    // Renames the file to "<path>.corrupt-<UTC timestamp>" (a number appended should that name be
    // taken) and gives the new path in `movedTo`.
    static bool MoveAsideAsCorrupt(const std::string& path, std::string& movedTo, FileError& error);
};

}  // namespace engine
