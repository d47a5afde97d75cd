/*
 * Offers hints for a hint balance or, once that is empty, for coins. A use only raises an event;
 * the price is taken in OnUsed, which then saves and has the balance labels redrawn. With neither
 * balance sufficient, the shop opens instead.
 */
#include "board/HintController.h"

#include "core/DataStorage.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"

namespace {
// Returned by reference, so OnUsed changes the stored balance itself.
int& Balance(Currency currency) { return DataStorage::Instance().PlayerData.currency[currency]; }

void RaisePause(bool isPause) {
    EventBusSystem::EventBus::RaiseEvent<IPauseHandler>([isPause](IPauseHandler& h) { h.SetPause(isPause); });
}
}  // namespace

void HintController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void HintController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void HintController::Start() { UpdateInfo(); }

void HintController::TryUseHint() {
    if (Balance(Currency::Hints) <= 0 && Balance(Currency::Coins) < cost)
        OpenShop();
    else
        UseHint();
}

void HintController::UseHint() {
    if (engine::GameObject* panel = askToUsePanel.Get()) panel->SetActive(false);
    RaisePause(false);
    // Without the means to pay, the panel has still closed and the pause is lifted, but no hint is
    // requested.
    if (Balance(Currency::Hints) <= 0 && Balance(Currency::Coins) < cost) return;
    EventBusSystem::EventBus::RaiseEvent<IHintUseHandler>([](IHintUseHandler& h) { h.OnUseHint(); });
}

void HintController::OpenShop() {
    // The shop loads on top of the running scene, whose play clock would otherwise go on counting.
    RaisePause(true);
    SceneLoader::Instance().OpenScene(shopScene, engine::LoadSceneMode::Additive);
}

void HintController::UpdateInfo() {
    int hints = Balance(Currency::Hints);
    if (engine::GameObject* panel = coinsPanel.Get()) panel->SetActive(hints < 1);
    if (engine::Image* image = hintImage.Get()) image->sprite = hints > 0 ? hintActive : hintInactive;
    if (engine::GameObject* badge = hintsBadge.Get()) badge->SetActive(hints > 0);
    if (engine::Text* count = hintsCount.Get()) count->text = std::to_string(hints);
}

void HintController::OnUpdate() { UpdateInfo(); }

void HintController::OnUsed() {
    // Hints go before coins: with 2 hints left, one use leaves 1 and the coins untouched. Coins
    // pay only at zero hints, and only if they cover the whole cost, so neither balance drops
    // below zero here.
    if (Balance(Currency::Hints) > 0)
        Balance(Currency::Hints) -= 1;
    else if (Balance(Currency::Coins) >= cost)
        Balance(Currency::Coins) -= cost;
    SoundManager::Instance().PlaySimpleSound(usageSound);
    DataStorage::Instance().SaveData();
    // Every balance label on screen, this button's among them, shows what is left.
    EventBusSystem::EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); });
}
