#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The player's region by name; before one is chosen, the label's own placeholder text in the
// current language.
class RegionInfo : public engine::Component, public IFlagHandler {
public:
    // Carries a localized text with the placeholder.
    engine::Handle<engine::Text> label;

    void UpdateFlag();
    void OnFlagChange() override { UpdateFlag(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};
