/*
 * Builds a modal card from a Setup and leads every way of closing it into Answer. Show works out
 * the card's height first, then places the parts downwards with a running `top`. The buttons hand
 * their own action to Answer, while the backdrop and the back key go through Dismiss, which hands
 * over onDismissed.
 */
#include "platform/DesktopDialog.h"

#include "engine/ui/Selectable.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {
constexpr float kCardWidth = 900;
constexpr float kChoiceHeight = 120;
constexpr float kChoiceSpacing = 24;
constexpr float kMargin = 64;
constexpr float kGap = 32;
constexpr float kTitleHeight = 90;
constexpr float kMessageHeight = 150;
}  // namespace

DesktopDialog& DesktopDialog::Show(Setup setup) {
    using namespace overlay;
    // Filled in by the builder below; the lines after Root depend on it.
    DesktopDialog* shown = nullptr;
    engine::GameObject& root = Root(setup.name, kDialogSortingOrder, [&](engine::GameObject& object) {
        auto& dialog = object.AddComponent<DesktopDialog>();
        shown = &dialog;
        engine::GameObject& backdrop = Fill(object, "Backdrop");
        Paint(backdrop, "#000000B3", 0, true);
        backdrop.AddComponent<engine::Button>().onClick.Add([&dialog] { dialog.Dismiss(); });

        // From the top: margin, title, message, the content, the choices, margin.
        const float choices = static_cast<float>(setup.choices.size());
        const float content = setup.content ? setup.contentHeight + kGap : 0;
        // Every choice brings a spacing, so the one after the last is taken off again. Two choices
        // without content give 64 + 90 + 32 + 150 + 32 + 0 + 2 * 144 - 24 + 64 = 696.
        const float height = kMargin + kTitleHeight + kGap + kMessageHeight + kGap + content +
                             choices * (kChoiceHeight + kChoiceSpacing) - kChoiceSpacing + kMargin;
        engine::GameObject& card = Box(object, "Card", {kCardWidth, height});
        Paint(card, "#1B2233", 24, true);
        // The card itself keeps taps from reaching the backdrop.
        card.AddComponent<engine::Button>().pressScale = 1;
        // Measured from the card's centre, upwards positive: a height of 696 starts at 284, which
        // puts the title's centre at 239.
        float top = height / 2 - kMargin;
        KeyLabel(Box(card, "Title", {kCardWidth - 80, kTitleHeight}, {0, top - kTitleHeight / 2}), setup.titleKey, 56, "#FFFFFF", true);
        top -= kTitleHeight + kGap;
        engine::Text& message = KeyLabel(Box(card, "Message", {kCardWidth - 100, kMessageHeight}, {0, top - kMessageHeight / 2}),
                                         setup.messageKey, 38, "#C7CDD9");
        message.wrapping = true;
        top -= kMessageHeight + kGap;
        if (setup.content) {
            setup.content(Box(card, "Content", {kCardWidth - 80, setup.contentHeight}, {0, top - setup.contentHeight / 2}));
            top -= content;
        }
        for (Choice& choice : setup.choices) {
            std::function<void()> action = std::move(choice.action);
            PillButton(card, choice.name, choice.key, {720, kChoiceHeight}, {0, top - kChoiceHeight / 2},
                       [&dialog, action] { dialog.Answer(action); });
            top -= kChoiceHeight + kChoiceSpacing;
        }
    });
    shown->onDismissed = std::move(setup.onDismissed);
    engine::EventSystem::SetModal(root);
    return *shown;
}

void DesktopDialog::Dismiss() { Answer(onDismissed); }

void DesktopDialog::Answer(const std::function<void()>& action) {
    // The first answer wins, so a second tap cannot run another action.
    if (answered) return;
    answered = true;
    // `action` may refer to onDismissed, a member of the component destroyed below, so a copy is
    // what gets called.
    std::function<void()> run = action;
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
    if (run) run();
}

}  // namespace platform
