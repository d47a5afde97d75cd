#pragma once

#include "engine/Component.h"

// A loading indicator that turns clockwise without end, in real time, so a stopped game clock
// does not stop it.
class FakeLoadingSpinner : public engine::Component {
public:
    // Seconds per turn.
    float duration = 1;

protected:
    void Start() override;
};
