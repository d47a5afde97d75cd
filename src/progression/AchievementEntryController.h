#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progression/AchievementsData.h"

// One tile of the achievements list: the medal and its description, opaque once earned; an earned
// tile shows its medal again when tapped.
class AchievementEntryController : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float alphaClosed = 0.5f;
    float alphaOpen = 1;
    AchievementEntry achievementEntry;

    void Init(const AchievementEntry& entry);
    // The tile's button; nothing for an achievement not earned.
    void OpenAchievement();
};
