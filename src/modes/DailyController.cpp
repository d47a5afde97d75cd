/*
 * Builds the calendar's cells and launches the chosen day. Start makes the calendar, and
 * GenerateMonth and StartDaily both work from that one object. The selection travels as an
 * IDayHandler event: GenerateMonth raises the first, OnSelectDay keeps the number, and StartDaily
 * turns it into a board date.
 */
#include "modes/DailyController.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "core/ServerTime.h"
#include "engine/ui/RectTransform.h"
#include "modes/DaySelection.h"

void DailyController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void DailyController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void DailyController::Start() {
    calendar = DailyCalendar::Open(DataStorage::Instance().PlayerData, ServerTime::Instance().GetDate());
    // Opening the calendar may have changed the trophies and the month's record, so they are saved
    // at once, whether or not a day is then played.
    DataStorage::Instance().SaveData();
    GenerateMonth();
    if (engine::Image* trophy = trophyImage.Get()) trophy->sprite = yearsTrophiesData.MonthPicture(calendar->Year(), calendar->Month());
    if (engine::Text* year = yearsLabel.Get()) year->text = std::to_string(calendar->Year());
}

void DailyController::GenerateMonth() {
    engine::GameObject* parent = gridContent.Get();
    if (!parent) return;
    for (int i = 0; i < calendar->EmptyCells(); ++i) engine::GameObject::Instantiate(dayEmptyTemplate, parent, "Empty");
    for (const DailyCalendar::Day& day : calendar->Days()) {
        engine::GameObject& cell = engine::GameObject::Instantiate(dayTemplate, parent, "Day_" + std::to_string(day.day));
        if (auto* number = cell.GetComponentInChildren<engine::Text>(true)) number->text = std::to_string(day.day);
        if (auto* selection = cell.GetComponent<DaySelection>()) selection->Init(day.day, day.isCanBePlayed, day.isCompleted);
    }
    // Raised after the cells are built and initialised. This object hears it too, which is how
    // selectedDay gets its first value. With 0 there is no day to play: selectedDay stays as it
    // was and the play button is disabled.
    if (const int preselected = calendar->PreselectedDay())
        EventBusSystem::EventBus::RaiseEvent<IDayHandler>([preselected](IDayHandler& h) { h.OnSelectDay(preselected); });
    else if (engine::Button* play = playButton.Get())
        play->SetInteractable(false);
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) {
        const engine::Vector2 size = engine::RectTransform::Of(grid->gameObject()).size();
        // The side depends on how many children the grid object has at this moment, so the sizing
        // stays after the loops that add cells; 37 children in 7 columns are sized for 6 rows.
        const float side = DailyCalendar::CellSide(grid->constraintCount, static_cast<int>(grid->gameObject().childCount()), size.x, size.y);
        grid->cellSize = {side, side};
    }
}

void DailyController::OnSelectDay(int newDayIndex) { selectedDay = newDayIndex; }

void DailyController::StartDaily() {
    // Before Start there is no calendar, and a day that is won, still to come or unselected has no
    // date; in each case the call ends before any game state is touched.
    const std::optional<engine::DateTime> date = calendar ? calendar->DailyDate(selectedDay) : std::nullopt;
    if (!date) return;
    GameStateController& state = GameStateController::Instance();
    state.SetDifficultySettings(Difficulty::Normal);
    state.dailyDateTime = *date;
    state.gameType = GameType::Daily;
    // A launch from the calendar counts its repeats from 0. Like the date, type and difficulty,
    // this is set before the scene is opened.
    state.currentGameSettings->dailyRepeatCount = 0;
    SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single);
}
