#include "ui/PlayerNameController.h"

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "ui/PlayerName.h"

void PlayerNameController::OnEnable() {
    const PlayerData& record = DataStorage::Instance().PlayerData;
    engine::InputField* field = inputField.Get();
    if (field && !record.isPlayerNameGenerated) field->SetText(record.playerName.value_or(""));
}

void PlayerNameController::SaveName() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    // Stored as shown everywhere the name goes: no line breaks or other control characters, and
    // no longer than the field takes.
    std::string name = PlayerName::Clean(field->text());
    if (name.empty()) return;
    field->SetText(name);
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.playerName = std::move(name);
    storage.PlayerData.isPlayerNameGenerated = false;
    storage.SaveData();
    EventBusSystem::EventBus::RaiseEvent<IProfileHandler>([](IProfileHandler& h) { h.OnUpdatePlayerName(); });
}
