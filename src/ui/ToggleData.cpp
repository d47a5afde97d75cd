#include "ui/ToggleData.h"

#include "core/DataStorage.h"

void SwitchBinder::Start() {
    AnimatedSwitch* bound = BoundSwitch();
    if (!bound) return;
    bound->SetToggle(SettingFlags::Stored(DataStorage::Instance().PlayerData, toggleDataType));
    // The switch may outlive its binder: the callbacks hold the binder by handle.
    engine::Handle<SwitchBinder> self(this);
    bound->onActive.Add([self] {
        if (SwitchBinder* binder = self.Get()) binder->ChangeState(true);
    });
    bound->onInactive.Add([self] {
        if (SwitchBinder* binder = self.Get()) binder->ChangeState(false);
    });
}

void SwitchBinder::ChangeState(bool value) { SettingFlags::Change(toggleDataType, value, announcesTimer_); }
