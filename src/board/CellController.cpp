/*
 * Shows a cell's state and turns presses into selection events. A press on a NeedToGuess spot
 * raises ICellActionsHandler::OnSelect with its guid; the spot with that guid toggles its
 * highlight and raises an ICellSelectionHandler event, which the tiles use to learn their target,
 * while other spots drop their highlight. Putting a tile on or taking it off updates guessNumber
 * first and then reports position and tile id through ICellHandler. Events arrive only between
 * Awake and OnDestroy, which subscribe and unsubscribe.
 */
#include "board/CellController.h"

#include "core/GameStateController.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Guid.h"
#include "engine/Log.h"

namespace {
// Digits only: 12 is a number, while a sign, an operator or an empty label is not and gets the
// operator colour.
bool IsNumberText(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The label's text without the bold style tags, as the numbers and operators stand.
std::string PlainText(std::string text) {
    for (const std::string tag : {"<style=\"Bold\">", "</style>"})
        for (size_t at; (at = text.find(tag)) != std::string::npos;) text.erase(at, tag.size());
    return text;
}
}  // namespace

std::string BoardPositionText(engine::Vector2 position) {
    return engine::Format("({0}, {1})", position.x, position.y);
}

void CellController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void CellController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

// Selection tells spots apart by this id alone, so two spots must not share one.
void CellController::Start() { guid = engine::Guid::NewGuid().ToString(); }

void CellController::Initialize(engine::Vector2 position, Cell::State cellType) {
    currentCellState = cellType;
    pos = position;
    ApplyStyle(cellType);
}

void CellController::ChangeType(Cell::State state) {
    currentCellState = state;
    ApplyStyle(state);
}

void CellController::ChangeActive(bool active) {
    isActive = active;
    ApplyStyle(currentCellState);
}

// Changes the look but not currentCellState, so a later ChangeActive goes back to the style of the
// stored state.
void CellController::UpdateCell(bool isWrong) { ApplyStyle(isWrong ? Cell::State::GuessedWrong : Cell::State::GuessNumber); }

// The font colour depends on the text the label holds at this moment, so set the text before the
// state. A state without a style logs an error and leaves the look and isLocked as they were.
void CellController::ApplyStyle(Cell::State state) {
    const Cell* style = GameStateController::cellPerState.Find(state);
    if (!style) {
        engine::Debug::LogError(engine::Format("[Cell] No cell style for the state {0} of the cell {1}",
                                               EnumName(state), BoardPositionText(pos)));
        return;
    }
    isLocked = style->isLocked;
    if (engine::Text* text = label.Get())
        text->color = IsNumberText(PlainText(text->text)) ? style->fontColor : style->operatorFontColor;
    if (engine::Image* image = cellImage.Get()) {
        image->color = style->color;
        image->outlineWidth = style->outlineWidth;
        image->outlineColor = style->outlineColor;
    }
}

void CellController::OnPointerDown() {
    if (currentCellState != Cell::State::NeedToGuess) return;
    std::string selected = guid;
    EventBusSystem::EventBus::RaiseEvent<ICellActionsHandler>([&](ICellActionsHandler& h) { h.OnSelect(selected); });
}

void CellController::OnPointerDown(engine::PointerEventData*) { OnPointerDown(); }

// Pressing spot B while A is highlighted hides A and selects B; pressing B again hides it and
// raises OnDeselect. The spot that loses to another raises nothing, since the new OnSelect
// replaces the old choice.
void CellController::OnSelect(const std::string& selectedGUID) {
    if (currentCellState != Cell::State::NeedToGuess) return;
    if (selectedGUID != guid) {
        SetSelection(false);
        return;
    }
    if (IsSelectionShown()) {
        SetSelection(false);
        EventBusSystem::EventBus::RaiseEvent<ICellSelectionHandler>([](ICellSelectionHandler& h) { h.OnDeselect(); });
    } else {
        SetSelection(true);
        std::string selected = guid;
        engine::GameObject* self = &gameObject();
        EventBusSystem::EventBus::RaiseEvent<ICellSelectionHandler>(
            [&](ICellSelectionHandler& h) { h.OnSelect(selected, self); });
    }
}

// The spot that raised the event has already set its highlight, so there is nothing left to do
// here.
void CellController::OnSelect(const std::string&, engine::GameObject*) {}

void CellController::OnDeselect() {
    if (currentCellState == Cell::State::NeedToGuess) SetSelection(false);
}

void CellController::OnEnable() { SetCollider(true); }

void CellController::OnDisable() { SetCollider(false); }

// Only open spots are drop targets. The face of a tray tile, set to GuessNumber, keeps its
// collider untouched when the drop events arrive.
void CellController::SetCollider(bool enabled) {
    if (currentCellState != Cell::State::NeedToGuess) return;
    if (engine::BoxCollider2D* collider = collider2D.Get()) collider->SetEnabled(enabled);
}

// The label's number goes only to the log; listeners get the tile's id and the spot's position.
void CellController::SetNumber(engine::GameObject* tile, const std::string& GUID, CellSoundType soundType) {
    guessNumber = engine::Handle<engine::GameObject>(tile);
    std::string number;
    if (CellController* face = tile ? tile->GetComponent<CellController>() : nullptr)
        if (engine::Text* text = face->label.Get()) number = text->text;
    engine::Debug::LogFormat("Position: {0} with number: {1}", BoardPositionText(pos), number);
    engine::Vector2 position = pos;
    EventBusSystem::EventBus::RaiseEvent<ICellHandler>(
        [&](ICellHandler& h) { h.OnSetNumber(position, GUID, soundType); });
}

// Nothing is reported here; a caller that takes the tile away has to follow with ResetNumber so
// that listeners hear of it.
bool CellController::GetNumber(engine::GameObject*& tile) {
    tile = guessNumber.Get();
    guessNumber = {};
    return tile != nullptr;
}

void CellController::ResetNumber(const std::string& GUID) {
    guessNumber = {};
    engine::Vector2 position = pos;
    EventBusSystem::EventBus::RaiseEvent<ICellHandler>([&](ICellHandler& h) { h.OnRemoveNumber(position, GUID); });
}

void CellController::SetSelection(bool active) {
    if (engine::GameObject* highlight = selection.Get()) highlight->SetActive(active);
}

bool CellController::IsSelectionShown() const {
    const engine::GameObject* highlight = selection.Get();
    return highlight && highlight->activeSelf();
}
