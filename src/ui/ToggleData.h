#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/AnimatedSwitch.h"
#include "ui/SettingFlags.h"
#include "ui/ToggleDivisionController.h"

// Ties a switch to one stored setting: on its first frame the switch shows the stored value (its
// own callbacks run, nothing is stored); from then on every flip is stored, announced and saved.
class SwitchBinder : public engine::Component {
public:
    using ToggleDataType = SettingType;
    ToggleDataType toggleDataType = ToggleDataType::Sound;

    void ChangeState(bool value);

protected:
    // Whether a change of the clock setting is announced to a clock on screen.
    explicit SwitchBinder(bool announcesTimer) : announcesTimer_(announcesTimer) {}
    virtual AnimatedSwitch* BoundSwitch() const = 0;
    void Start() override;

private:
    bool announcesTimer_;
};

class ToggleData : public SwitchBinder {
public:
    ToggleData() : SwitchBinder(true) {}
    engine::Handle<ToggleController> toggleController;

protected:
    AnimatedSwitch* BoundSwitch() const override { return toggleController.Get(); }
};

// The binder of the division-sign switch; a clock setting tied to it is stored but not announced.
class ToggleDivisionData : public SwitchBinder {
public:
    ToggleDivisionData() : SwitchBinder(false) {}
    engine::Handle<ToggleDivisionController> toggleDivisionController;

protected:
    AnimatedSwitch* BoundSwitch() const override { return toggleDivisionController.Get(); }
};
