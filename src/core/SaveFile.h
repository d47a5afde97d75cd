#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "core/PlayerData.h"

// Reading and writing of the save file "PlayerData.json"; the DataStorage module holds the live
// record and calls these.
class SaveFile {
public:
    static constexpr const char* FileName = "PlayerData.json";
    // Far beyond any record play makes; a larger file is not read.
    static constexpr size_t MaxFileBytes = 8u << 20;

    // The record stored at `path` merged over a default record, or a default record when there is
    // no file. A file that cannot be read (not a regular file, larger than MaxFileBytes) or is not
    // one JSON object is moved aside as "<path>.corrupt-<UTC timestamp>" and reported at error
    // level. Temporary files left by saves that were cut short are removed first. `fileMerged` (if given) tells whether a file was merged.
    static PlayerData Load(const std::string& path, bool* fileMerged = nullptr);

    // Replaces the file with the whole record (through a symbolic link, the file it names); the
    // previous file stays as it was when this fails, and `failure` (if given) tells why.
    static bool Save(const std::string& path, const PlayerData& record, std::error_code* failure = nullptr);

    // Whether a save could be written now (a folder that cannot be written, or a file where the
    // folder should be, cannot); a failure is an error in the log and `failure` tells why.
    static bool CanSave(const std::string& path, std::error_code* failure = nullptr);

    static bool Exists(const std::string& path);

    // First start: a generated "Guest-XXXXX" name while the name is still a generated one and
    // empty. Returns whether the record changed and is due to be saved.
    static bool GiveGeneratedNameIfMissing(PlayerData& record);
};
