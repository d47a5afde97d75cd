#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progression/TrophyRoom.h"

// One month trophy of the trophy room: its picture, the month's name, opaque once earned.
class TrophyUI : public engine::Component {
public:
    engine::Handle<engine::Image> trophy;
    engine::Handle<engine::CanvasGroup> trophyCanvasGroup;
    engine::Handle<engine::Text> monthLabel;
    float trophyEarned = 1;
    float trophyNotEarned = 0.5f;

    void Init(int year, const TrophyRoom::Trophy& month);
};
