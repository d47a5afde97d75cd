#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// Shows a board label in bold when the large-label setting is on, and its division sign as "÷" or,
// by the setting, "/".
class FontSettings : public engine::Component, public IFontHandler {
public:
    engine::Handle<engine::Text> label;
    std::string defaultText;

    void OnInit() override;
    void OnUpdateLarge() override;
    void OnUpdateDivision() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
