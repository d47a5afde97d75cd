/*
 * Builds the shop page: two balance pills, one card for each reward in the editor data and a last
 * card that leads to the wheel of fortune. Every card goes through Item, which gives it the canvas
 * group that the entrance later animates. Taps on a reward card go to its RewardForAd, which is
 * handed the card's panels and timer to switch between. The scene shell's start and load events
 * drive the ShopController, so the cards are collected before those events are bound.
 */
#include "core/SceneLoader.h"
#include "engine/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "progression/RewardForAd.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "ui/SceneController.h"
#include "ui/ShopController.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// The height also sets the distance between cards in BuildShopScene, so a taller card moves the
// ones below it down.
constexpr engine::Vector2 kItemSize{984, 330};
const engine::Color kWhite = Hex("#FFFFFF");

// One of the shop's items: a card of its own canvas group, so that the shop's entrance can
// animate the items one by one.
GameObject& Item(GameObject& parent, const std::string& name, float y) {
    GameObject& item = Rect(parent, name, kItemSize, {0, y});
    item.AddComponent<engine::CanvasGroup>();
    Panel(item, ColorThemeEnum::BackgroundPanels, 24, true);
    return item;
}

// A reward-for-ad card: the currency's icon, the amount and its name, and a pill that asks for
// the ad, covered by the countdown while the reward waits; a loader in its place while an ad is
// requested.
GameObject& RewardItem(GameObject& parent, const ShopData::Reward& data, float y) {
    const bool coins = data.currency == Currency::Coins;
    GameObject& item = Item(parent, coins ? "CoinsReward" : "HintsReward", y);
    auto& reward = item.AddComponent<RewardForAd>();
    reward.currency = data.currency;
    reward.rewardValue = data.rewardValue;
    reward.metricID = data.metricID;
    // The handlers copy this pointer. Capturing the component itself by value would act on a copy,
    // not on the one attached to the card.
    RewardForAd* owner = &reward;
    item.AddComponent<engine::Button>().onClick.Add([owner] { owner->WatchAd(); });

    // Everything but the loader hangs under Content, so that one switch can hide the card's face
    // while the loader, its sibling, shows.
    GameObject& content = Fill(item, "Content");
    Icon(content, "Icon", coins ? "coin" : "hint", 150, coins ? Tone(Hex("#F5B400")) : Tone(ColorThemeEnum::Accent), {-372, 0});
    Label(Rect(content, "Amount", {400, 90}, {-84, 44}), engine::Format("+{0}", data.rewardValue), 64, ColorThemeEnum::Font, true,
          engine::TextAnchor::MiddleLeft);
    OneLine(LocalizedLabel(Rect(content, "Title", {400, 60}, {-84, -44}), coins ? "FreeCoins" : "FreeHints", 36,
                           ColorThemeEnum::FontDescription, false, engine::TextAnchor::MiddleLeft),
            28);

    // The pill spans x from 128 to 468, which leaves 24 to the card's edge at 492 and 12 after the
    // amount's box, which ends at 116.
    GameObject& watch = Rect(content, "Watch", {340, 120}, {298, 0});
    Panel(watch, ColorThemeEnum::Accent, 60);
    Icon(watch, "Play", "play", 56, kWhite, {-120, 0});
    engine::Text& watchLabel = LocalizedLabel(Rect(watch, "Label", {236, 100}, {34, 0}), "WatchAd", 32, kWhite, true);
    watchLabel.autoSize = true;
    watchLabel.fontSizeMin = 22;
    watchLabel.fontSizeMax = 32;

    // Same size and position as the watch pill and created after it, so it covers the pill
    // exactly. Move or resize the two together.
    GameObject& countdown = Rect(content, "Countdown", {340, 120}, {298, 0});
    Panel(countdown, ColorThemeEnum::AccentInactive, 60);
    Icon(countdown, "Clock", "stopwatch", 52, ColorThemeEnum::Font, {-110, 0});
    engine::Text& time = Label(Rect(countdown, "Time", {220, 100}, {34, 0}), "", 44, ColorThemeEnum::Font, true);
    auto& timer = countdown.AddComponent<CountdownTimer>();
    timer.timerText = &time;
    timer.onTimeEnd.Add([owner] { owner->OnTimerEnd(); });

    GameObject& loader = Fill(item, "Loader");
    LocalizedLabel(loader, "Loading", 44, ColorThemeEnum::Accent, true);
    // Hidden at first, as no ad has been requested when the scene is built.
    loader.SetActive(false);

    // RewardForAd gets the whole Content as its timerPanel; the countdown pill alone is its
    // timerLabel.
    reward.timerPanel = &content;
    reward.loaderPanel = &loader;
    reward.timerLabel = &countdown;
    reward.timer = &timer;
    return item;
}

GameObject& WheelItem(GameObject& parent, float y) {
    GameObject& item = Item(parent, "WheelOfFortune", y);
    item.AddComponent<engine::Button>().onClick.Add([] { SceneLoader::Instance().OpenOnTopOnce("WheelOfFortune"); });
    Icon(item, "Icon", "wheel", 150, ColorThemeEnum::Accent, {-372, 0});
    LocalizedLabel(Rect(item, "Title", {560, 80}, {-20, 44}), "WheelOfFortune", 48, ColorThemeEnum::Font, true,
                   engine::TextAnchor::MiddleLeft);
    LocalizedLabel(Rect(item, "Text", {560, 90}, {-20, -44}), "ShopWheelText", 32, ColorThemeEnum::FontDescription, false,
                   engine::TextAnchor::MiddleLeft);
    Icon(item, "Arrow", "arrow_right", 56, ColorThemeEnum::Accent, {430, 0});
    return item;
}
}  // namespace

void BuildShopScene(engine::Scene& scene) {
    const EditorData& data = EditorData::Get();
    GameObject& root = OnTopRoot(scene, 30);
    // OnTopRoot has put the SceneController on this root, so the lookup finds one.
    SceneController& shell = *root.GetComponent<SceneController>();
    GameObject& area = OnTopPage(root, "Shop");
    BalanceLabel(area, "Coins", Currency::Coins, {-132, kBelowTopBarY});
    BalanceLabel(area, "Hints", Currency::Hints, {132, kBelowTopBarY});

    // The items enter one after another once the shop has faded in.
    auto* entrance = &root.AddComponent<ShopController>();
    entrance->scaleValue = 1.04f;
    entrance->scaleDuration = 0.15f;
    entrance->fadeDuration = 0.25f;
    entrance->delay = 0.08f;
    // Cards step down by 330 + 48 = 378. With two rewards they stand at 410 and 32, and the wheel
    // at -346.
    float y = 410;
    for (const ShopData::Reward& reward : data.shop.rewards) {
        entrance->allItems.push_back(RewardItem(area, reward, y).GetComponent<engine::CanvasGroup>());
        y -= kItemSize.y + 48;
    }
    // Added last, so the list keeps the cards in their order from top to bottom.
    entrance->allItems.push_back(WheelItem(area, y).GetComponent<engine::CanvasGroup>());
    shell.onSceneStart.Add([entrance] { entrance->OnStart(); });
    shell.onSceneLoad.Add([entrance] { entrance->OnSceneLoaded(); });
}

}  // namespace scenes
