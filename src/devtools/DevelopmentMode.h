#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Opens the developer panel: a new copy of its template at every call; the copy keeps itself only
// when no panel is open yet.
class DevelopmentMode : public engine::Component {
public:
    std::function<void(engine::GameObject&)> panelTemplate;

    void Init();
};
