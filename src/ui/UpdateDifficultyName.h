#pragma once


#include "core/EventInterfaces.h"
#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The localized name of the current difficulty, renamed at every change of the language.
class UpdateDifficultyName : public engine::Component, public ILanguageHandler {
public:
    engine::Handle<engine::Text> label;

    void OnSelect(const engine::Locale&) override { Redraw(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();
};

// An object shown, from its first frame, only while the current difficulty is its own.
class DifficultyText : public engine::Component {
public:
    Difficulty difficulty = Difficulty::Easy;

protected:
    void Start() override;
};
