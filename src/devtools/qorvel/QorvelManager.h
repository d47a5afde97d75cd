#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace qorvel {

// The root of the developer panel: the first copy stays across every scene load for the rest of
// the run, and any later copy removes itself at its first frame.
class QorvelManager : public engine::Component {
public:
    // The panel that currently survives scene loads.
    static inline engine::Handle<QorvelManager> instance;

protected:
    void Start() override;
};

}  // namespace qorvel
