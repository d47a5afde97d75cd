#pragma once

#include <string>

#include "engine/Component.h"

// The scene "Reload": on its first frame it opens the main menu alone, so whatever was loaded is
// left behind in one step.
class ReloadController : public engine::Component {
public:
    std::string sceneName = "MainMenu";

protected:
    void Start() override;
};
