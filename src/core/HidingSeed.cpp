/*
 * Reads the seed alone from the game-state file; the parsing half is separate so that
 * GameStateData::Load can use it on JSON it has already read.
 */
#include "core/HidingSeed.h"

#include "core/DataFields.h"

int32_t LoadHidingSeed(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "gamestate.json";
    return HidingSeedFromJson(ReadDataFile(path), path.string());
}

int32_t HidingSeedFromJson(const nlohmann::json& root, const std::string& file) {
    return DataInt(root, DataField{file, ""}, "randomSeed");
}
