#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The medal scene's title and the date the achievement was earned ("March 5, 2025").
class AchievementShowTranslations : public engine::Component, public IAchievementsShowHandler {
public:
    engine::Handle<engine::Text> titleLabel;
    engine::Handle<engine::Text> dateLabel;

    void OnCanBeInited(const AchievementEntry& achievementEntry) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
