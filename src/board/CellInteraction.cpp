/*
 * Moves one number tile between its tray place and the spots of the board. A spot chosen through
 * the event bus is remembered in selectedPosition; a press then sends the tile there, while a drag
 * searches for a spot and selects it on release. Both ways end in SwapNumbers, which sends home
 * any tile already there, reports the change and sets isSelectionLock for as long as the tile lies
 * on the spot. A tile released without a spot returns through FlyToTray, and isAnimationLock keeps
 * presses and drags out until it lands.
 */
#include "board/CellInteraction.h"

#include <algorithm>
#include <cmath>

#include "board/CellController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {
// This reaches the raising tile too: its OnDeselect clears selectedGUID and selectedPosition, so
// whatever is needed afterwards must be copied first.
void RaiseDeselect() {
    EventBusSystem::EventBus::RaiseEvent<ICellSelectionHandler>([](ICellSelectionHandler& h) { h.OnDeselect(); });
}

// Leaves z out, so that a difference in depth does not count towards dropRadius.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void CellInteraction::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void CellInteraction::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

// Call this while the tile rests in its tray place at its rest scale: the parent and scale read
// here are what FlyToTray restores.
void CellInteraction::Init(engine::Canvas* mainCanvas, const std::string& guid) {
    canvas = engine::Handle<engine::Canvas>(mainCanvas);
    GUID = guid;
    originalScale = transform().localScale();
    originalParent = engine::Handle<engine::GameObject>(gameObject().parent());
    if (CellController* face = Face()) face->ChangeType(Cell::State::GuessNumber);
}

CellController* CellInteraction::Face() const { return gameObject().GetComponent<CellController>(); }

// Without pointer data the point is just the offset. z is set to 0 after the canvas transform,
// which may have added depth.
engine::Vector3 CellInteraction::LiftedPosition(const engine::PointerEventData* eventData) const {
    engine::Vector2 point = eventData ? engine::Vector2{eventData->canvasPosition.x, eventData->canvasPosition.y}
                                      : engine::Vector2{};
    point = point + offset;
    engine::Canvas* target = canvas.Get();
    engine::Vector3 world = target ? target->transform().TransformPoint({point.x, point.y, 0})
                                   : engine::Vector3{point.x, point.y, 0};
    world.z = 0;
    return world;
}

void CellInteraction::OnPointerDown(engine::PointerEventData* eventData) {
    if (isAnimationLock) return;
    // A press on a placed tile only arms the selection. OnDrag may still turn it into a removal;
    // otherwise OnPointerUp selects the spot underneath.
    if (isSelectionLock) {
        isCanBeSelected = true;
        return;
    }
    if (engine::Canvas* target = canvas.Get()) gameObject().SetParent(&target->gameObject(), true);
    if (selectedPosition) {
        SwapNumbers(eventData == nullptr);
        return;
    }
    engine::Tweens::Move(transform(), LiftedPosition(eventData), liftDuration);
}

void CellInteraction::SwapNumbers(bool isSilent) {
    engine::GameObject* spotObject = selectedPosition.Get();
    CellController* spot = spotObject ? spotObject->GetComponent<CellController>() : nullptr;
    if (!spot) return;
    std::string spotGUID = selectedGUID;
    engine::GameObject* displaced = nullptr;
    CellSoundType soundType = isSilent ? CellSoundType::Silent : CellSoundType::Default;
    // The old tile's removal is reported before the new tile is set. In the other order, a
    // listener that clears the spot on removal, as BoardPlay::Remove does, would wipe the new
    // tile's link.
    if (spot->GetNumber(displaced)) {
        CellInteraction* other = displaced->GetComponent<CellInteraction>();
        if (other) other->MoveBack();
        spot->ResetNumber(other ? other->GUID : std::string());
        if (CellController* face = displaced->GetComponent<CellController>()) face->UpdateCell(false);
        soundType = CellSoundType::Swap;
    }
    spot->SetNumber(&gameObject(), GUID, soundType);
    isSelectionLock = true;
    // The press that placed the tile must not drag it off again; OnPointerUp allows dragging once
    // more.
    isCanDrag = false;
    selectedLockedGUID = spotGUID;
    selectedLockedPosition = engine::Handle<engine::GameObject>(spotObject);

    float tileWidth = engine::RectTransform::Of(gameObject()).rect().width;
    // A tile 120 wide going to a spot 90 wide is scaled to 0.75. A tile without width keeps factor
    // 1 instead of dividing by zero.
    float factor = tileWidth > 0 ? engine::RectTransform::Of(*spotObject).rect().width / tileWidth : 1;
    engine::Tweens::Move(transform(), spotObject->transform().position(), flightDuration).OnComplete([this, factor] {
        engine::Tweens::Scale(transform(), factor, scaleDuration);
    });
    RaiseDeselect();
}

void CellInteraction::OnDrag(engine::PointerEventData* eventData) {
    if (!isCanDrag || isAnimationLock) return;
    // A flight to a spot, or the lift of the press, would pull the tile away from the pointer.
    if (!isFindingPlace) engine::Tweens::Kill(transform());
    // The first drag of a placed tile takes it off its spot. isCanBeSelected is cleared as well,
    // or the release could count as a tap and select a spot.
    if (isSelectionLock) {
        engine::GameObject* spotObject = selectedLockedPosition.Get();
        if (CellController* spot = spotObject ? spotObject->GetComponent<CellController>() : nullptr)
            spot->ResetNumber(GUID);
        if (CellController* face = Face()) face->UpdateCell(false);
        selectedLockedGUID.clear();
        isSelectionLock = false;
        isCanBeSelected = false;
        selectedLockedPosition = {};
        RaiseDeselect();
        engine::Tweens::Move(transform(), LiftedPosition(eventData), liftDuration);
    } else {
        transform().SetPosition(LiftedPosition(eventData));
    }
    // Runs once per drag: isFindingPlace keeps the search loop going and stops later drag events
    // from starting a second one.
    if (!isFindingPlace) {
        isFindingPlace = true;
        checkClosestCell = StartCoroutine(CheckClosestCell());
        EventBusSystem::EventBus::RaiseEvent<ICellColliderHandler>([](ICellColliderHandler& h) { h.OnEnable(); });
    }
}

void CellInteraction::OnPointerUp(engine::PointerEventData* eventData) {
    isCanDrag = true;
    if (isFindingPlace) {
        // Picked before the colliders go off and the list is cleared, since the search reads that
        // list.
        engine::GameObject* candidate = FindClosestCell();
        engine::Handle<engine::GameObject> candidateHandle(candidate);
        isFindingPlace = false;
        StopCoroutine(checkClosestCell);
        EventBusSystem::EventBus::RaiseEvent<ICellColliderHandler>([](ICellColliderHandler& h) { h.OnDisable(); });
        listOfColliders.clear();
        if (engine::GameObject* target = candidateHandle.Get()) {
            // The press toggles the spot, so its highlight has to be off by now. On a spot still
            // highlighted it would deselect, and SwapNumbers would find no selectedPosition and
            // leave the tile unplaced.
            if (CellController* spot = target->GetComponent<CellController>()) spot->OnPointerDown();
            SwapNumbers(eventData == nullptr);
        }
        isCanDrag = true;
    }
    // A tile that is on no spot goes home. A tap on a tile that was already placed selects its
    // spot, so another tile can replace it; a tile placed by this same press is not armed and
    // selects nothing.
    if (!isSelectionLock) {
        FlyToTray();
    } else if (isCanBeSelected) {
        std::string locked = selectedLockedGUID;
        EventBusSystem::EventBus::RaiseEvent<ICellActionsHandler>([&](ICellActionsHandler& h) { h.OnSelect(locked); });
    }
}

// Clears only the tile's own side; SwapNumbers empties the spot and reports the removal.
void CellInteraction::MoveBack() {
    isSelectionLock = false;
    isCanBeSelected = false;
    selectedLockedGUID.clear();
    selectedLockedPosition = {};
    FlyToTray();
}

void CellInteraction::FlyToTray() {
    isAnimationLock = true;
    // An unfinished flight to a spot would otherwise compete with the way home.
    engine::Tweens::Kill(transform());
    gameObject().SetParent(originalParent.Get(), true);
    engine::Tweens::MoveLocal(transform(), {0, 0, 0}, flightDuration).OnComplete([this] {
        isAnimationLock = false;
        engine::Tweens::Scale(transform(), originalScale, scaleDuration);
    });
}

// Takes the last spot in order of entry that is nearer than dropRadius; a distance of exactly 100
// is too far.
engine::GameObject* CellInteraction::FindClosestCell() const {
    engine::GameObject* found = nullptr;
    engine::Vector3 here = transform().position();
    for (const auto& entry : listOfColliders) {
        engine::GameObject* spot = entry.Get();
        if (spot && PlanarDistance(here, spot->transform().position()) < dropRadius) found = spot;
    }
    return found;
}

// The highlight is only a preview: the tile's selectedPosition stays empty during the search, and
// the choice is made in OnPointerUp. Clearing first removes the highlight of the previous
// candidate.
engine::Task CellInteraction::CheckClosestCell() {
    do {
        engine::GameObject* candidate = FindClosestCell();
        engine::Handle<engine::GameObject> candidateHandle(candidate);
        RaiseDeselect();
        if (engine::GameObject* target = candidateHandle.Get())
            if (CellController* spot = target->GetComponent<CellController>()) spot->SetSelection(true);
        co_await engine::WaitForSecondsRealtime{searchTick};
    } while (isFindingPlace);
}

// Tiles note the spot before it is known which of them will be pressed.
void CellInteraction::OnSelect(const std::string& guid, engine::GameObject* position) {
    selectedGUID = guid;
    selectedPosition = engine::Handle<engine::GameObject>(position);
}

void CellInteraction::OnDeselect() {
    selectedGUID.clear();
    selectedPosition = {};
}

void CellInteraction::OnTriggerEnter2D(engine::BoxCollider2D& other) {
    listOfColliders.emplace_back(&other.gameObject());
}

void CellInteraction::OnTriggerExit2D(engine::BoxCollider2D& other) {
    engine::GameObject* spot = &other.gameObject();
    if (CellController* view = spot->GetComponent<CellController>()) view->SetSelection(false);
    std::erase_if(listOfColliders, [spot](const engine::Handle<engine::GameObject>& h) { return h.Get() == spot; });
}
