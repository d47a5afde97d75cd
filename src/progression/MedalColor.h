#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// Tints one image of the medal scene in the shown achievement's colour, opaque when it ignores the
// colour's alpha.
class MedalColor : public engine::Component, public IMedalColorHandler {
public:
    engine::Handle<engine::Image> image;
    bool isIgnoringAlpha = false;

    void OnSetColor(engine::Color newColor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
