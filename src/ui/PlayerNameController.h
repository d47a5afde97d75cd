#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

// The name field: offers the player's own name (never a generated one) and stores what is typed.
class PlayerNameController : public engine::Component {
public:
    engine::Handle<engine::InputField> inputField;

    // The save button's action: stores the typed name, cleaned, unless nothing is left of it.
    void SaveName();

protected:
    void OnEnable() override;
};
