#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The palette: a panel that can be shown and hidden, and a button that switches to the other theme.
class PaletteController : public engine::Component {
public:
    engine::Handle<engine::GameObject> panel;

    // Button actions.
    void ChangeColorTheme();
    void SetPanelActive(bool active);
    void ChangePanelActive();
};
