/*
 * Settles the save path first, since the write check, the load and later saves use it, then loads
 * the record and saves at once only if a name had to be generated.
 */
#include "core/DataStorage.h"

#include "core/SaveFile.h"
#include "engine/Application.h"

void DataStorage::Init() {
    dataPath = engine::Application::persistentDataPath() + "/" + SaveFile::FileName;
    engine::Debug::Log("[Data Storage] Path: " + dataPath);
    SaveFile::CanSave(dataPath, &saveFailure);
    LoadData();
    if (SaveFile::GiveGeneratedNameIfMissing(PlayerData)) SaveData();
    MarkAsInitialized();
}

void DataStorage::SaveData() {
    std::error_code failure;
    // An earlier failure is kept, including one found by the check in Init, so later ones never
    // replace it.
    if (!SaveFile::Save(dataPath, PlayerData, &failure) && !saveFailure) saveFailure = failure;
}

void DataStorage::LoadData(const std::function<void()>& actionAfterLoad) {
    bool fileMerged = false;
    PlayerData = SaveFile::Load(dataPath, &fileMerged);
    if (fileMerged && actionAfterLoad) actionAfterLoad();
}

bool DataStorage::IsDataFound() const { return SaveFile::Exists(dataPath); }
