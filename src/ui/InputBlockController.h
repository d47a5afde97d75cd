#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// A full-screen image that takes every touch while blocking is on, so nothing under it gets one.
class InputBlockController : public engine::Component, public IInputBlockHandler {
public:
    engine::Handle<engine::Image> blockImage;

    void OnToggle(bool isBlocking) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
