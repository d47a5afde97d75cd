#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Object.h"

// A language's button: pressing it selects the language for the whole game; its mark shows while
// that language is the current one.
class ChangeLanguage : public engine::Component, public ILanguageHandler {
public:
    engine::Locale thisLocale;
    engine::Handle<engine::GameObject> selectionPanel;

    // The button's action.
    void Change();
    void OnSelect(const engine::Locale& locale) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
