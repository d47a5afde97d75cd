#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whole-file access for the few files the game keeps. Failures return false and describe what
// happened to which file in `error`.
class FileStorage {
public:
    static bool Exists(const std::string& path);
    static bool ReadAllText(const std::string& path, std::string& text, std::string& error);

    // Writes a temporary file beside the target, flushes it to disk and renames it over the target,
    // so the target holds either its old or its new text whatever happens. After a failure the
    // previous file is as it was and the temporary file is gone.
    static bool WriteAllTextSafely(const std::string& path, std::string_view text, std::string& error);
    static std::string TemporaryPathFor(const std::string& path);
    // Removes the temporary file that a process killed during a write left behind; true when there
    // was one. A failed removal is described in `error`.
    static bool RemoveLeftoverTemporary(const std::string& path, std::string& error);

    // Renames the file to "<path>.corrupt-<UTC timestamp>" (a number appended should that name be
    // taken) and gives the new path in `movedTo`.
    static bool MoveAsideAsCorrupt(const std::string& path, std::string& movedTo, std::string& error);
};

}  // namespace engine
