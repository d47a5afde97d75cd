#pragma once

#include "engine/Component.h"

// Lays out the static row of its object once each time it is shown, at the end of that frame, and
// leaves its horizontal layout group off so the row costs nothing in later frames.
class HorizontalLayoutUpdater : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Task LayOutAtEndOfFrame();
};
