/*
 * Hands values set in the scene to an ordinary board cell and tile, skipping either when its
 * handle is empty.
 */
#include "modes/OnboardingCell.h"

#include "engine/Guid.h"

void OnboardingCell::Awake() {
    if (CellController* cell = cellController.Get()) cell->Initialize(position, cellState);
}

void OnboardingCellInteraction::Start() {
    if (CellInteraction* tile = cellInteraction.Get()) tile->Init(mainCanvas.Get(), engine::Guid::NewGuid().ToString());
}
