/*
 * Shows the record of one difficulty at a time. A selection arrives as an event, is remembered,
 * and leads to UpdateInfo, which has StatisticsFigures turn the record into texts for the labels.
 * A reset empties the records, saves, and redraws the remembered difficulty.
 */
#include "progression/StatisticsController.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "progression/StatisticsFigures.h"

void StatisticsController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void StatisticsController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void StatisticsController::Start() {
    selectedDifficulty = Difficulty::Easy;
    // Raised as an event rather than applied directly, so that the tabs mark Easy as well; this
    // page fills its labels through its own OnSelect, having subscribed in Awake.
    EventBusSystem::EventBus::RaiseEvent<IDifficultySelectionHandler>([](IDifficultySelectionHandler& h) { h.OnSelect(Difficulty::Easy); });
}

void StatisticsController::OnSelect(Difficulty difficulty) {
    selectedDifficulty = difficulty;
    UpdateInfo(difficulty);
}

void StatisticsController::UpdateInfo(Difficulty difficulty) {
    const PlayerData::Statistics* record = DataStorage::Instance().PlayerData.allStatistics.Find(difficulty);
    // A missing record is replaced by a temporary default one, which need not outlive this
    // statement because the figures hold their own strings.
    const StatisticsFigures figures = StatisticsFigures::Of(record ? *record : PlayerData::Statistics{});
    const std::pair<engine::Handle<engine::Text>*, const std::string*> labels[] = {{&gamesStarted, &figures.gamesStarted},
                                                                                 {&gamesWon, &figures.gamesWon},
                                                                                 {&winRate, &figures.winRate},
                                                                                 {&bestTime, &figures.bestTime},
                                                                                 {&averageTime, &figures.averageTime}};
    for (const auto& [label, text] : labels)
        if (engine::Text* shown = label->Get()) shown->text = *text;
}

void StatisticsController::ResetStatistics() {
    StatisticsFigures::ResetStatistics(DataStorage::Instance().PlayerData);
    DataStorage::Instance().SaveData();
    UpdateInfo(selectedDifficulty);
}
