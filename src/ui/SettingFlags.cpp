/*
 * Maps each setting to its field in the save record and carries out a change in a fixed order:
 * store, announce, save.
 */
#include "ui/SettingFlags.h"

#include <stdexcept>
#include <string>

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"

namespace SettingFlags {

bool& Stored(PlayerData& record, SettingType type) {
    switch (type) {
        case SettingType::Sound: return record.isSound;
        case SettingType::Timer: return record.isTimer;
        case SettingType::LargeFont: return record.isLargeFont;
        case SettingType::SlashDivisionSign: return record.isSlashDivisionSign;
    }
    // Reached only by a number cast to the enum, such as 4, since every named value returns above.
    throw std::out_of_range("No stored setting of type " + std::to_string(static_cast<int>(type)));
}

void Change(SettingType type, bool value, bool announcesTimer) {
    DataStorage& storage = DataStorage::Instance();
    // The value is stored before any event goes out, so handlers that read the record see the new
    // one. A bad type throws here, before anything is announced or saved.
    Stored(storage.PlayerData, type) = value;
    using EventBusSystem::EventBus;
    switch (type) {
        case SettingType::Timer:
            if (announcesTimer) EventBus::RaiseEvent<ITimerShowHandler>([](ITimerShowHandler& h) { h.OnUpdateVisibility(); });
            break;
        case SettingType::LargeFont:
            EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateLarge(); });
            break;
        case SettingType::SlashDivisionSign:
            EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateDivision(); });
            break;
        case SettingType::Sound: break;
    }
    storage.SaveData();
}

}  // namespace SettingFlags
