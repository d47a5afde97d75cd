#include "platform/DesktopDialog.h"

#include "engine/ui/Selectable.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {
constexpr float kCardWidth = 900;
constexpr float kChoiceHeight = 120;
constexpr float kChoiceSpacing = 24;
}  // namespace

DesktopDialog& DesktopDialog::Show(Setup setup) {
    using namespace overlay;
    DesktopDialog* shown = nullptr;
    engine::GameObject& root = Root(setup.name, kDialogSortingOrder, [&](engine::GameObject& object) {
        auto& dialog = object.AddComponent<DesktopDialog>();
        shown = &dialog;
        engine::GameObject& backdrop = Fill(object, "Backdrop");
        Paint(backdrop, "#000000B3", 0, true);
        backdrop.AddComponent<engine::Button>().onClick.Add([&dialog] { dialog.Dismiss(); });

        const float choices = static_cast<float>(setup.choices.size());
        const float height = 160 + 100 + 160 + setup.contentHeight + choices * (kChoiceHeight + kChoiceSpacing) + 40;
        engine::GameObject& card = Box(object, "Card", {kCardWidth, height});
        Paint(card, "#1B2233", 24, true);
        // The card itself keeps taps from reaching the backdrop.
        card.AddComponent<engine::Button>().pressScale = 1;
        float y = height / 2 - 100;
        KeyLabel(Box(card, "Title", {kCardWidth - 80, 100}, {0, y}), setup.titleKey, 56, "#FFFFFF", true);
        y -= 130;
        engine::Text& message = KeyLabel(Box(card, "Message", {kCardWidth - 100, 140}, {0, y}), setup.messageKey, 38, "#C7CDD9");
        message.wrapping = true;
        y -= 70 + 20;
        if (setup.content) {
            y -= setup.contentHeight / 2;
            setup.content(Box(card, "Content", {kCardWidth - 80, setup.contentHeight}, {0, y}));
            y -= setup.contentHeight / 2;
        }
        y -= kChoiceSpacing + kChoiceHeight / 2;
        for (Choice& choice : setup.choices) {
            std::function<void()> action = std::move(choice.action);
            PillButton(card, choice.name, choice.key, {720, kChoiceHeight}, {0, y},
                       [&dialog, action] { dialog.Answer(action); });
            y -= kChoiceHeight + kChoiceSpacing;
        }
    });
    shown->onDismissed = std::move(setup.onDismissed);
    engine::EventSystem::SetModal(root);
    return *shown;
}

void DesktopDialog::Dismiss() { Answer(onDismissed); }

void DesktopDialog::Answer(const std::function<void()>& action) {
    if (answered) return;
    answered = true;
    std::function<void()> run = action;
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
    if (run) run();
}

}  // namespace platform
