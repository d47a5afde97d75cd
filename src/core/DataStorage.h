#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "core/Module.h"
#include "core/PlayerData.h"

// Holds the live save record for every subsystem and writes it to "PlayerData.json" in the
// persistent-data folder when asked.
class DataStorage : public TraventCore::ModuleInstance<DataStorage> {
public:
    // The live record: replaced once by the start-up load, changed in place from then on.
    ::PlayerData PlayerData;

    void Init() override;
    // Writes the whole record; a failed write is logged and leaves the previous file as it was.
    void SaveData();
    // `actionAfterLoad` runs once the loaded record is held, and only when a file was merged.
    void LoadData(const std::function<void()>& actionAfterLoad = {});
    bool IsDataFound() const;
    // Why progress is not being saved: the first failure of this run, from the check at start-up
    // or a save; empty while every save works.
    const std::error_code& SaveFailure() const { return saveFailure; }

private:
    std::string dataPath;
    std::error_code saveFailure;
};
