#pragma once

#include <string>
#include <vector>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

class CellController;

// The input of one number tile: a tap puts it on the selected spot, a drag carries it to the spot it
// is dropped on, a displaced or unplaced tile flies back to the tray. Replays call the pointer
// operations with no pointer data.
class CellInteraction : public engine::Component,
                        public ICellSelectionHandler,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::ITriggerHandler2D {
public:
    static constexpr double liftDuration = 0.05;
    static constexpr double flightDuration = 0.25;
    static constexpr double scaleDuration = 0.2;
    static constexpr double searchTick = 0.1;
    static constexpr float dropRadius = 100;

    engine::Handle<engine::Canvas> canvas;
    engine::Vector2 offset;
    engine::Handle<engine::GameObject> originalParent;
    std::string selectedLockedGUID;
    engine::Handle<engine::GameObject> selectedLockedPosition;
    std::string selectedGUID;
    engine::Handle<engine::GameObject> selectedPosition;
    bool isAnimationLock = false;
    bool isSelectionLock = false;
    bool isCanDrag = true;
    bool isFindingPlace = false;
    bool isCanBeSelected = false;
    engine::Vector3 originalScale = engine::Vector3::One();
    std::string GUID;
    std::vector<engine::Handle<engine::GameObject>> listOfColliders;
    engine::TaskHandle checkClosestCell;

    void Init(engine::Canvas* mainCanvas, const std::string& guid);
    const std::string& GetGUID() const { return GUID; }
    void OnPointerDown(engine::PointerEventData* eventData) override;
    void OnDrag(engine::PointerEventData* eventData) override;
    void OnPointerUp(engine::PointerEventData* eventData) override;
    void SwapNumbers(bool isSilent);
    void MoveBack();
    engine::GameObject* FindClosestCell() const;

    void OnSelect(const std::string& selectedGUID, engine::GameObject* position) override;
    void OnDeselect() override;
    void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(engine::BoxCollider2D& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task CheckClosestCell();
    engine::Vector3 LiftedPosition(const engine::PointerEventData* eventData) const;
    CellController* Face() const;
    // Back under the tray placeholder, then the rest scale.
    void FlyToTray();
};
