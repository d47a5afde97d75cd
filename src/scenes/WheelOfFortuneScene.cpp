/*
 * Builds the wheel of fortune screen in one pass: the page, the wheel with its pointer, the free
 * and the ad spin buttons, and two dialogs that start hidden. The controller on the root receives
 * the parts through its fields, and button presses and timer ends call back into it. The spin
 * pieces hang under one CanvasGroup, while the dialogs hang under the root, outside that group.
 * The wheel's pieces, spin time and metrics come from EditorData.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "platform/PrizeWheel.h"
#include "progression/WheelOfFortuneController.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

const engine::Color kWhite = Hex("#FFFFFF");
constexpr float kWheelSize = 820;
constexpr float kWheelY = 170;

CountdownTimer& Countdown(engine::Text& label) {
    auto& timer = label.gameObject().AddComponent<CountdownTimer>();
    timer.timerText = &label;
    timer.isShowHours = true;
    return timer;
}

// A dialog over the wheel: its layer, which shows and hides it, and the label of its big line.
struct NoticeParts {
    GameObject& layer;
    engine::Text& line;
};

// A dialog over the wheel with a title, a body, a big line and one button that hides it again.
NoticeParts Notice(GameObject& root, const std::string& name, const std::string& titleKey, const std::string& buttonKey,
                   const std::function<void(GameObject& card)>& body) {
    GameObject& card = Dialog(root, name, {840, 620});
    // The card's parent is the dim layer, so switching it off hides both. The button copies the
    // pointer because it is pressed long after this function has returned.
    GameObject* layer = card.parent();
    LocalizedLabel(Rect(card, "Title", {760, 90}, {0, 220}), titleKey, 56, ColorThemeEnum::Font, true);
    // The title covers y 175 to 265 and the big line -95 to 15, which leaves 15 to 175 for the
    // body: a text 110 high at y 100 fills 45 to 155.
    body(card);
    engine::Text& line = Label(Rect(card, "Value", {760, 110}, {0, -40}), "", 72, ColorThemeEnum::Accent, true);
    TextButton(card, "Button", buttonKey, {560, 132}, {0, -210}, true, [layer] { layer->SetActive(false); });
    layer->SetActive(false);
    return {*layer, line};
}
}  // namespace

void BuildWheelOfFortuneScene(engine::Scene& scene) {
    const EditorData& data = EditorData::Get();
    GameObject& root = OnTopRoot(scene, 40);
    GameObject& area = OnTopPage(root, "WheelOfFortune");
    BalanceLabel(area, "Hints", Currency::Hints, {0, kBelowTopBarY});

    auto& screen = root.AddComponent<WheelOfFortuneController>();
    // The callbacks below copy this pointer, since they run when the locals of the build are gone.
    WheelOfFortuneController* owner = &screen;
    GameObject& spin = Fill(area, "Spin");
    screen.canvasGroup = &spin.AddComponent<engine::CanvasGroup>();

    GameObject& wheelArea = Rect(spin, "PrizeWheel", {kWheelSize, kWheelSize}, {0, kWheelY});
    // A corner radius of half the side turns the square into a disc, 844 across behind the 820
    // wheel, so a rim of 12 shows around it.
    Panel(Rect(wheelArea, "Shade", {kWheelSize + 24, kWheelSize + 24}), ColorThemeEnum::BackgroundPanels, (kWheelSize + 24) / 2, true)
        .raycastTarget = false;
    platform::PrizeWheel& wheel = platform::PrizeWheel::Build(wheelArea, data.wheelOfFortune.pieces, kWhite);
    wheel.spinSeconds = data.wheelOfFortune.spinSeconds;
    screen.prizeWheel = &wheel;
    Icon(spin, "Pointer", "pointer", 96, ColorThemeEnum::Font, {0, kWheelY + kWheelSize / 2 + 8});

    engine::Button& free = TextButton(spin, "FreeSpin", "FreeSpin", {720, 132}, {0, -400}, true, [owner] { owner->FreeSpin(); });
    // Depends on the child name "Label" inside a TextButton, as the ad button below does; a rename
    // there must be followed here.
    screen.freeSpinLabel = free.gameObject().FindChild("Label")->GetComponent<engine::Text>();
    screen.colorActive = kWhite;
    screen.colorInactive = {1, 1, 1, 0.5f};
    GameObject& freeCountdown = Rect(spin, "FreeCountdown", {720, 64}, {0, -506});
    OneLine(LocalizedLabel(Rect(freeCountdown, "Label", {520, 64}, {-100, 0}), "NextFreeSpin", 32,
                           ColorThemeEnum::FontDescription, false, engine::TextAnchor::MiddleRight),
            22);
    // The caption ends at x 160 and the time starts at x 180; aligned right and left, the two
    // texts meet across a gap of 20.
    engine::Text& freeTime = Label(Rect(freeCountdown, "Time", {180, 64}, {270, 0}), "", 36, ColorThemeEnum::Font, true,
                                   engine::TextAnchor::MiddleLeft);
    screen.freeSpinCountdownLabel = &freeCountdown;
    screen.countdownTimer = &Countdown(freeTime);
    screen.countdownTimer->onTimeEnd.Add([owner] { owner->OnFreeSpinTimerReset(); });

    engine::Button& ad = TextButton(spin, "AdSpin", "AdSpin", {720, 132}, {0, -640}, false, [owner] { owner->TryAdSpin(); });
    // The label between the play icon and the right edge, smaller where the language needs it.
    GameObject& adLabel = *ad.gameObject().FindChild("Label");
    // The play icon covers 72 to 128 from the left edge of the 720 wide button, so an inset of 150
    // starts the text 22 after it and leaves 522 for the words.
    engine::RectTransform::Of(adLabel).Stretch(150, 0, 48, 0);
    OneLine(*adLabel.GetComponent<engine::Text>(), 30);
    Icon(ad.gameObject(), "Play", "play", 56, ColorThemeEnum::Accent, {-260, 0});

    NoticeParts tooEarly = Notice(root, "TooEarly", "TooEarlyTitle", "OK", [](GameObject& card) {
        LocalizedLabel(Rect(card, "Text", {720, 110}, {0, 100}), "TooEarlyText", 36, ColorThemeEnum::FontDescription);
    });
    screen.adSpinPanel = &tooEarly.layer;
    screen.countdownAdTimer = &Countdown(tooEarly.line);
    screen.countdownAdTimer->onTimeEnd.Add([owner] { owner->OnAdSpinTimerReset(); });

    NoticeParts prize = Notice(root, "Reward", "WheelReward", "Great",
                               [](GameObject& card) { Icon(card, "Icon", "hint", 120, ColorThemeEnum::Accent, {0, 90}); });
    screen.rewardPanel = &prize.layer;
    screen.rewardLabel = &prize.line;

    screen.metricFree = data.wheelOfFortune.metricFree;
    screen.metricAd = data.wheelOfFortune.metricAd;
}

}  // namespace scenes
