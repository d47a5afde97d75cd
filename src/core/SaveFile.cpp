#include "core/SaveFile.h"

#include <optional>
#include <set>

#include "core/ProfilePanel.h"
#include "engine/FileStorage.h"
#include "engine/Json.h"
#include "engine/Log.h"

using engine::FileStorage;
using engine::Json;

namespace {

// Files that could be neither read nor moved aside this run: saving there would destroy them.
std::set<std::string>& KeptUnreadable() {
    static std::set<std::string> paths;
    return paths;
}

void RemoveLeftoverTemporary(const std::string& path) {
    std::string error;
    if (FileStorage::RemoveLeftoverTemporary(path, error))
        engine::Debug::LogWarning("[Data Storage] Removed an unfinished save: " + FileStorage::TemporaryPathFor(path));
    else if (!error.empty())
        engine::Debug::LogError("[Data Storage] " + error);
}

// Keeps the unreadable file for the player and starts afresh without ever writing over it.
PlayerData SetAsideUnreadable(const std::string& path, const std::string& reason) {
    std::string movedTo, error;
    if (FileStorage::MoveAsideAsCorrupt(path, movedTo, error))
        engine::Debug::LogError("[Data Storage] Cannot load " + path + " (" + reason + "); kept it as " + movedTo +
                                " and started from new data");
    else {
        engine::Debug::LogError("[Data Storage] Cannot load " + path + " (" + reason + ") nor move it aside (" + error +
                                "); started from new data and will not save over it");
        KeptUnreadable().insert(path);
    }
    return PlayerData();
}

}  // namespace

PlayerData SaveFile::Load(const std::string& path, bool* fileMerged) {
    if (fileMerged) *fileMerged = false;
    RemoveLeftoverTemporary(path);
    if (!Exists(path)) {
        engine::Debug::Log("[Data Storage] Creating new data at path: " + path);
        return PlayerData();
    }

    Json merged = PlayerData().ToJson();
    const std::string defaults = engine::JsonDump(merged);
    std::string text, error;
    if (!FileStorage::ReadAllText(path, text, error)) return SetAsideUnreadable(path, error);
    std::optional<Json> file = engine::JsonParse(text, error);
    if (!file) return SetAsideUnreadable(path, "not JSON: " + error);
    if (!file->is_object()) return SetAsideUnreadable(path, std::string("not a JSON object but ") + file->type_name());

    engine::Debug::Log(defaults);
    engine::Debug::Log(text);
    engine::JsonMerge(merged, *file);
    PlayerData record = PlayerData::FromJson(merged);
    engine::Debug::Log("[Data Storage] Loaded");
    if (fileMerged) *fileMerged = true;
    return record;
}

bool SaveFile::Save(const std::string& path, const PlayerData& record) {
    std::string error;
    if (KeptUnreadable().count(path)) {
        engine::Debug::LogError("[Data Storage] Save failed: " + path + " holds a file that could not be read, kept as it is");
        return false;
    }
    if (!FileStorage::WriteAllTextSafely(path, record.ToJsonText(), error)) {
        engine::Debug::LogError("[Data Storage] Save failed: " + error);
        return false;
    }
    engine::Debug::Log("[Data Storage] Saved");
    return true;
}

bool SaveFile::Exists(const std::string& path) { return FileStorage::Exists(path); }

bool SaveFile::GiveGeneratedNameIfMissing(PlayerData& record) {
    if (!record.isPlayerNameGenerated || (record.playerName && !record.playerName->empty())) return false;
    record.playerName = "Guest-" + ProfilePanel::RandomString(5);
    return true;
}
