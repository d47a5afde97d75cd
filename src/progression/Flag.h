#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// The player's flag: the chosen region's, else the default one.
class Flag : public engine::Component, public IFlagHandler {
public:
    engine::Handle<engine::Image> flagIcon;

    void UpdateFlag();
    void OnFlagChange() override { UpdateFlag(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};
