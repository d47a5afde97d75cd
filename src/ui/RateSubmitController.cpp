/*
 * Keeps the last star index heard on the bus and weighs it against minStars on submit.
 */
#include "ui/RateSubmitController.h"

#include "core/DataStorage.h"
#include "core/SceneLoader.h"
#include "services/AppRating.h"

void RateSubmitController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void RateSubmitController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void RateSubmitController::LaunchReview() {
    if (AppRating* rating = appRating.Get()) rating->RateAndReview();
}

void RateSubmitController::MarkRatedGood() {
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.isPlayerRatedGood = true;
    storage.SaveData();
}

void RateSubmitController::Submit() {
    // With the default minimum of 4, index 3 skips the review; so does the initial 0 when no star
    // was chosen.
    if (currentStars >= minStars) {
        MarkRatedGood();
        LaunchReview();
    }
    SceneLoader::Instance().OpenScene(ScenesData::Reload, engine::LoadSceneMode::Single);
}

// Asks for no stars and, unlike Submit, opens no scene.
void RateSubmitController::OpenRateScreen() {
    LaunchReview();
    MarkRatedGood();
}
