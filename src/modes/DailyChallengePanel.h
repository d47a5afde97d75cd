#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The menu's daily tile: today's month and day ("March 10"), written again in a new language.
class DailyChallengePanel : public engine::Component, public ILanguageHandler {
public:
    engine::Handle<engine::Text> date;

    void OnSelect(const engine::Locale& locale) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
};
