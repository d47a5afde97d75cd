// The placements, colouring, win check, tray order, wave and hints of the board component.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "board/BoardPlay.h"
#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "board/GameController.h"
#include "board/HiddenCell.h"
#include "board/HintChoice.h"
#include "core/GameStateController.h"
#include "core/GameTypeRules.h"
#include "core/MetricsController.h"
#include "core/SoundManager.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {
GameType CurrentGameType() { return GameStateController::Instance().gameType; }

void RaiseToggleButton(bool isActive) {
    EventBusSystem::EventBus::RaiseEvent<IEndlessModeHander>([&](IEndlessModeHander& h) { h.OnToggleButton(isActive); });
}
}  // namespace

void GameController::OnSetActive(engine::Vector2, bool) {}

void GameController::OnSetNumber(engine::Vector2 pos, const std::string& _GUID, CellSoundType soundType) {
    BoardPlay(*this).Place(pos, _GUID);
    if (soundType == CellSoundType::Swap)
        SoundManager::Instance().PlaySimpleSound(swapSound);
    else if (soundType == CellSoundType::Default)
        SoundManager::Instance().PlaySimpleSound(cellPlacedSound);

    GameType gameType = CurrentGameType();
    if (GameTypeRules::IsEndless(gameType)) {
        if (CheckAllGuessNumbersPlacedOnly()) RaiseToggleButton(true);
    } else {
        if (GameTypeRules::IsColoured(gameType, CurrentDifficulty())) UpdateColors();
        if (IsGuessNumbersRightTest())
            EventBusSystem::EventBus::RaiseEvent<IWinHandler>([](IWinHandler& h) { h.OnWin(EndScreenType::Default); });
    }
    SaveMove();
}

void GameController::OnRemoveNumber(engine::Vector2 pos, const std::string& _GUID) {
    BoardPlay(*this).Remove(pos, _GUID);
    GameType gameType = CurrentGameType();
    if (GameTypeRules::IsEndless(gameType))
        RaiseToggleButton(false);
    else if (GameTypeRules::IsColoured(gameType, CurrentDifficulty()))
        UpdateColors();
    SaveMove();
}

void GameController::UpdateColors() {
    for (const BoardPlay::Look& look : BoardPlay(*this).Looks())
        if (CellController* face = hiddenCells[look.tile]->cellController.Get()) face->UpdateCell(look.wrong);
}

bool GameController::IsGuessNumbersRightTest() { return BoardPlay(*this).IsSolved(); }

bool GameController::CheckAllGuessNumbersPlacedOnly() { return BoardPlay(*this).AllPlaced(); }

void GameController::ChangeOrder() {
    isOrdered = !isOrdered;
    std::vector<HiddenCell*> order;
    for (const auto& tile : hiddenCells) order.push_back(tile.get());
    std::stable_sort(order.begin(), order.end(), [this](const HiddenCell* a, const HiddenCell* b) {
        return isOrdered ? a->number < b->number : a->creationOrder < b->creationOrder;
    });
    for (size_t i = 0; i < order.size(); ++i)
        if (engine::GameObject* placeholder = order[i]->cellPlaceholder.Get()) placeholder->SetSiblingIndex(static_cast<int>(i));
    if (engine::GridLayoutGroup* tray = hiddenCellsGridLayout.Get()) {
        tray->SetEnabled(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(tray->gameObject()));
        tray->SetEnabled(false);
    }
}

void GameController::OnSetCellsAnswered() {
    for (auto& [position, cell] : spawnedCells)
        if (cell.isHiddenFilled)
            if (CellController* view = cell.cellController.Get()) view->ChangeType(::Cell::State::GuessNumber);
    // The spot selected last keeps no highlight: an answered spot is never selected again.
    for (auto& [position, cell] : spawnedCells)
        if (cell.isMarkedAsHiddenSpot)
            if (CellController* view = cell.cellController.Get()) {
                view->SetSelection(false);
                view->ChangeType(::Cell::State::GuessNumber);
            }
}

void GameController::OnWaveAnimation(bool) {
    int c = (currentMatrixCount - 1) / 2;
    engine::Debug::LogFormat("[Animation] {0}", currentMatrixCount - 1);
    const Cell* centreCell = FindCell({static_cast<float>(c), static_cast<float>(c)});
    if (!centreCell) centreCell = FindCell({static_cast<float>(c + 1), static_cast<float>(c + 1)});
    const engine::GameObject* centreObject = centreCell ? centreCell->cellObject.Get() : nullptr;
    if (!centreObject) {
        engine::Debug::LogWarning("[Animation] The board has no cell at its centre; no wave");
        return;
    }
    StartCoroutine(MapAnimation(centreObject->transform().position()));
}

engine::Task GameController::MapAnimation(engine::Vector3 centre) {
    struct Target {
        engine::Handle<engine::GameObject> object;
        const HiddenCell* tile = nullptr;
        float distance = 0;
    };
    auto planar = [&centre](engine::Vector3 p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    std::vector<Target> targets;
    for (auto& [position, cell] : spawnedCells)
        if (engine::GameObject* object = cell.cellObject.Get()) targets.push_back({object, nullptr, planar(object->transform().position())});
    for (const auto& tile : hiddenCells)
        if (CellController* face = tile->cellController.Get())
            targets.push_back({&face->gameObject(), tile.get(), planar(face->transform().position())});
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return a.distance < b.distance; });
    if (targets.empty()) co_return;
    float ring = targets.front().distance;
    for (const Target& target : targets) {
        engine::GameObject* object = target.object.Get();
        if (!object) continue;
        engine::Debug::Log(engine::ToText(target.distance));
        engine::Transform& t = object->transform();
        engine::Vector3 offset = t.position() - centre;
        float length = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        engine::Vector3 direction = length <= 0.00001f ? engine::Vector3{} : offset * (1 / length);
        engine::Tweens::Move(t, t.position() + direction * mapAnimationStrength, mapAnimationDuration)
            .SetLoops(2, engine::LoopType::Yoyo);
        engine::Tweens::Scale(t, t.localScale() * mapAnimationScaleStrength, mapAnimationDuration)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (target.tile && target.tile->isPlaced)
            if (CellController* face = target.tile->cellController.Get()) face->UpdateCell(BoardPlay(*this).IsWrong(*target.tile));
        if (std::abs(ring - target.distance) > 1) {
            ring = target.distance;
            co_await engine::WaitForSecondsRealtime{mapAnimationDelay};
        }
    }
}

void GameController::SendHintMetric(GameType gameType) {
    const char* metric = "hint_casual_game";
    if (GameTypeRules::IsEndless(gameType)) metric = "hint_endless_game";
    if (gameType == GameType::Daily) metric = "hint_daily_game";
    MetricsController::Instance().Send(metric);
}

void GameController::OnUseHint() {
    GameType gameType = CurrentGameType();
    if (gameType == GameType::Quiz) return;
    HintChoice::Candidates candidates = HintChoice::Choose(*this, [this](int tile) { return CanMove(tile); });
    if (candidates.tiles.empty()) {
        engine::Debug::LogWarning("No cells to place");
        return;
    }
    SendHintMetric(gameType);
    auto clockSeed = std::chrono::system_clock::now().time_since_epoch().count();
    engine::RandomGenerator chooser(static_cast<int32_t>(clockSeed));
    HiddenCell* tile = hiddenCells[candidates.tiles[chooser.Range(0, static_cast<int32_t>(candidates.tiles.size()))]].get();
    engine::Debug::LogFormat("Hint is used for: {0}", tile->number);

    std::optional<engine::Vector2> target = HintChoice::Target(*this, *tile);
    if (!target) {
        engine::Debug::LogWarning(engine::Format("No spot takes the hinted number {0}", tile->number));
        return;
    }
    if (candidates.movesWrongTile) {
        engine::Debug::LogFormat("{0} and {1}", BoardPositionText(*target), BoardPositionText(tile->placedPosition));
        StartCoroutine(UseHintWait(tile, *target));
    } else {
        ReplayPlacement(*FindCell(*target), *tile);
    }
    EventBusSystem::EventBus::RaiseEvent<IHintUsedHandler>([](IHintUsedHandler& h) { h.OnUsed(); });
}

engine::Task GameController::UseHintWait(HiddenCell* cell, engine::Vector2 emptyCell) {
    CellInteraction* interaction = InteractionOf(*cell);
    if (!interaction) co_return;
    interaction->OnDrag(nullptr);
    interaction->OnPointerUp(nullptr);
    // The tile's component is looked up afresh: the tile may be gone by the time a frame checks.
    co_await engine::WaitUntil{[cell] { return !InteractionOf(*cell) || CanMove(*cell); }};
    if (Cell* target = FindCell(emptyCell)) ReplayPlacement(*target, *cell);
}
