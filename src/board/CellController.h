#pragma once

#include <string>

#include "core/Cell.h"
#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// A board position as the logs show it: "(x, y)".
std::string BoardPositionText(engine::Vector2 position);

// The view of one board cell, and the face of every tray tile: the look of its state, the
// selection of a hidden spot, the tile lying on it and the reports of tiles put on or taken off.
class CellController : public engine::Component,
                       public ICellActionsHandler,
                       public ICellSelectionHandler,
                       public ICellColliderHandler,
                       public engine::IPointerDownHandler {
public:
    engine::Handle<engine::GameObject> selection;
    engine::Handle<engine::Image> cellImage;
    engine::Handle<engine::Text> label;
    bool isLocked = false;
    bool isActive = false;
    engine::Vector2 pos;
    std::string guid;
    Cell::State currentCellState = Cell::State::Predefined;
    engine::Handle<engine::BoxCollider2D> collider2D;
    engine::Handle<engine::GameObject> guessNumber;

    void Initialize(engine::Vector2 position, Cell::State cellType);
    void ChangeType(Cell::State state);
    void ChangeActive(bool active);
    void UpdateCell(bool isWrong);
    void OnPointerDown();
    void OnPointerDown(engine::PointerEventData* eventData) override;
    void SetNumber(engine::GameObject* tile, const std::string& GUID, CellSoundType soundType);
    // Hands out the tile lying here and forgets it; false and null when none.
    bool GetNumber(engine::GameObject*& tile);
    void ResetNumber(const std::string& GUID);
    void SetSelection(bool active);
    bool IsSelectionShown() const;

    void OnSelect(const std::string& selectedGUID) override;
    void OnSelect(const std::string& selectedGUID, engine::GameObject* position) override;
    void OnDeselect() override;
    // Both the drop-collider events and the component's own enable and disable.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyStyle(Cell::State state);
    void SetCollider(bool enabled);
};
