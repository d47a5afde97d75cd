#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"

// A panel that hides and shows together with every other unlocked one, by its canvas group; its
// button sends the next state to all of them.
class HideController : public engine::Component, public IHideHandler {
public:
    bool isHideLocked = false;
    bool isHide = false;

    // The button's action: sends "visible" as the current isHide, then flips it.
    void SetHidePanels();
    void OnHide(bool isHide) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
