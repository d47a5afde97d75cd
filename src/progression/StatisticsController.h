#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The statistics page: one difficulty's record at a time, Easy first, and the reset of all four.
class StatisticsController : public engine::Component, public IDifficultySelectionHandler {
public:
    engine::Handle<engine::Text> gamesStarted;
    engine::Handle<engine::Text> gamesWon;
    engine::Handle<engine::Text> winRate;
    engine::Handle<engine::Text> bestTime;
    engine::Handle<engine::Text> averageTime;
    Difficulty selectedDifficulty = Difficulty::Easy;

    void OnSelect(Difficulty difficulty) override;
    void UpdateInfo(Difficulty difficulty);
    // Zeroes every difficulty's record and saves; achievements and trophies stay.
    void ResetStatistics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
