/*
 * Gives a heart by two paths that end alike, in GiveLife and then HidePanel. With coins,
 * BuyWithCoins changes the run and the balance itself; with an ad, the reward callback changes the
 * run. GiveLife adds no heart of its own: it saves and raises OnRefreshHearts, so the record must
 * be changed before it is called.
 */
#include "modes/BuyLife.h"

#include "board/GameController.h"
#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "services/AdsController.h"

namespace {
PlayerData::CurrentGame& Live() { return *GameStateController::Instance().currentGameSettings; }
}  // namespace

bool BuyLife::IsPanelUp() const {
    const engine::GameObject* panel = gameOverPanel.Get();
    return panel && panel->activeSelf();
}

void BuyLife::HidePanel() {
    if (engine::GameObject* panel = gameOverPanel.Get()) panel->SetActive(false);
}

void BuyLife::TryToBuy() {
    if (!IsPanelUp()) return;
    // Taken by reference so that the price comes off the stored balance, which the save in
    // GiveLife then writes.
    int& coins = DataStorage::Instance().PlayerData.currency[Currency::Coins];
    switch (EndlessRun::BuyWithCoins(Live(), coins, lifeCost)) {
        case EndlessRun::Purchase::TooFewCoins:
            SceneLoader::Instance().OpenScene(shopScene, engine::LoadSceneMode::Additive);
            return;
        case EndlessRun::Purchase::NotNeeded:
            return;
        case EndlessRun::Purchase::Bought:
            GiveLife();
            HidePanel();
            return;
    }
}

void BuyLife::GiveLifeForAd() {
    // The callback holds a handle rather than this, because the component may be gone when the
    // reward comes; Get then gives null and nothing is given.
    engine::Handle<BuyLife> self(this);
    AdsController::Instance().ShowRewarded({}, [self] {
        BuyLife* buy = self.Get();
        // Checked again at the reward, since the panel and the hearts may have changed after the
        // ad was asked for. CanBuyLife only answers, so the heart is added on the next line.
        if (!buy || !buy->IsPanelUp() || !EndlessRun::CanBuyLife(Live())) return;
        EndlessRun::GiveLife(Live());
        buy->GiveLife();
        buy->HidePanel();
    });
}

void BuyLife::GiveLife() {
    // In the first stage of a run the live record is not yet the saved run: only the board's save
    // puts it there, with its placed tiles, beside the coins.
    if (GameController* board = gameController.Get())
        board->Save();
    else
        DataStorage::Instance().SaveData();
    EventBusSystem::EventBus::RaiseEvent<IEndlessModeHander>([](IEndlessModeHander& h) { h.OnRefreshHearts(); });
}
