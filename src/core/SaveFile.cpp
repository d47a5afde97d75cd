/*
 * Loads and saves the player's record as a JSON file without losing a file it cannot understand.
 * Load cleans up unfinished saves, merges the file into the defaults and reads the result; an
 * unreadable file is moved aside and a new record returned. If the move fails too, the path goes
 * into KeptUnreadable and Save refuses it for the rest of the run.
 */
#include "core/SaveFile.h"

#include <map>
#include <optional>
#include <utility>

#include "core/ProfilePanel.h"
#include "engine/FileStorage.h"
#include "engine/Json.h"
#include "engine/Log.h"

using engine::FileStorage;
using engine::Json;

namespace {

// Files that could be neither read nor moved aside this run, with the reason the move failed:
// saving there would destroy them.
std::map<std::string, std::error_code>& KeptUnreadable() {
    // Keyed by the path text, so Load and Save must spell a path the same way for the refusal to
    // work.
    static std::map<std::string, std::error_code> paths;
    return paths;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    engine::FileError error;
    for (const std::string& removed : FileStorage::RemoveLeftoverTemporaries(path, error))
        engine::Debug::LogWarning("[Data Storage] Removed an unfinished save: " + removed);
    if (!error.message.empty()) engine::Debug::LogError("[Data Storage] " + error.message);
}

// Keeps the unreadable file for the player and starts afresh without ever writing over it.
PlayerData SetAsideUnreadable(const std::string& path, const std::string& reason) {
    std::string movedTo;
    engine::FileError error;
    if (FileStorage::MoveAsideAsCorrupt(path, movedTo, error))
        engine::Debug::LogError("[Data Storage] Cannot load " + path + " (" + reason + "); kept it as " + movedTo +
                                " and started from new data");
    else {
        engine::Debug::LogError("[Data Storage] Cannot load " + path + " (" + reason + ") nor move it aside (" +
                                error.message + "); started from new data and will not save over it");
        // The error code is kept because Save hands it to its caller later.
        KeptUnreadable()[path] = error.code;
    }
    return PlayerData();
}

}  // namespace

PlayerData SaveFile::Load(const std::string& path, bool* fileMerged) {
    // Cleared first, so every early return reports that no file was merged.
    if (fileMerged) *fileMerged = false;
    // Done before the existence check, so leftovers go even when there is no finished save.
    RemoveLeftoverTemporaries(path);
    if (!Exists(path)) {
        engine::Debug::Log("[Data Storage] Creating new data at path: " + path);
        return PlayerData();
    }

    Json merged = PlayerData().ToJson();
    const std::string defaults = engine::JsonDump(merged);
    std::string text, error;
    engine::FileError readError;
    // MaxFileBytes bounds the read. A read failure is treated like bad content: the file is set
    // aside.
    if (!FileStorage::ReadAllText(path, MaxFileBytes, text, readError)) return SetAsideUnreadable(path, readError.message);
    std::optional<Json> file = engine::JsonParse(text, error);
    if (!file) return SetAsideUnreadable(path, "not JSON: " + error);
    // FromJson would quietly turn an array or a number into a default record, and the next save
    // would then replace the file.
    if (!file->is_object()) return SetAsideUnreadable(path, std::string("not a JSON object but ") + file->type_name());

    engine::Debug::Log(defaults);
    engine::Debug::Log(text);
    // The file's content goes into the default record's JSON, and FromJson reads the merged
    // object.
    engine::JsonMerge(merged, std::move(*file));
    PlayerData record = PlayerData::FromJson(merged);
    engine::Debug::Log("[Data Storage] Loaded");
    if (fileMerged) *fileMerged = true;
    return record;
}

bool SaveFile::Save(const std::string& path, const PlayerData& record, std::error_code* failure) {
    // Checked before any write, since writing here would destroy the file that was kept. `failure`
    // gets the code of the failed move.
    if (auto kept = KeptUnreadable().find(path); kept != KeptUnreadable().end()) {
        engine::Debug::LogError("[Data Storage] Save failed: " + path + " holds a file that could not be read, kept as it is");
        if (failure) *failure = kept->second;
        return false;
    }
    engine::FileError error;
    // `failure` is set only when the save fails and is left alone on success.
    if (!FileStorage::WriteAllTextSafely(path, record.ToJsonText(), error)) {
        engine::Debug::LogError("[Data Storage] Save failed: " + error.message);
        if (failure) *failure = error.code;
        return false;
    }
    engine::Debug::Log("[Data Storage] Saved");
    return true;
}

bool SaveFile::CanSave(const std::string& path, std::error_code* failure) {
    engine::FileError error;
    if (FileStorage::CanWriteBeside(path, error)) return true;
    engine::Debug::LogError("[Data Storage] Progress cannot be saved: " + error.message);
    if (failure) *failure = error.code;
    return false;
}

bool SaveFile::Exists(const std::string& path) { return FileStorage::Exists(path); }

bool SaveFile::GiveGeneratedNameIfMissing(PlayerData& record) {
    // A record whose flag is off keeps its name even when it is empty.
    if (!record.isPlayerNameGenerated || (record.playerName && !record.playerName->empty())) return false;
    // Six fixed characters and five random ones, 11 in all. The record is only changed in memory;
    // the true result tells the caller to save it.
    record.playerName = "Guest-" + ProfilePanel::RandomString(5);
    return true;
}
