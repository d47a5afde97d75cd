/*
 * Rewrites a label for the bold and division-sign settings, keeping its text without the bold tags
 * in defaultText.
 */
#include "ui/FontSettings.h"

#include "core/DataStorage.h"

namespace {
constexpr std::string_view kBoldOpen = "<style=\"Bold\">";
constexpr std::string_view kBoldClose = "</style>";

void EraseAll(std::string& text, std::string_view part) {
    // The part must not be empty: an empty one is found at once every time and the loop would not
    // end.
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}
}  // namespace

void FontSettings::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void FontSettings::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void FontSettings::OnInit() {
    if (engine::Text* text = label.Get()) defaultText = text->text;
}

void FontSettings::OnUpdateLarge() {
    engine::Text* text = label.Get();
    if (!text) return;
    defaultText = text->text;
    // The label may still carry the tags of an earlier call; without this they would nest.
    EraseAll(defaultText, kBoldOpen);
    EraseAll(defaultText, kBoldClose);
    text->text = DataStorage::Instance().PlayerData.isLargeFont
                     ? std::string(kBoldOpen) + defaultText + std::string(kBoldClose)
                     : defaultText;
}

void FontSettings::OnUpdateDivision() {
    if (defaultText != ":" && defaultText != "÷" && defaultText != "/") return;
    defaultText = DataStorage::Instance().PlayerData.isSlashDivisionSign ? "/" : "÷";
    if (engine::Text* text = label.Get()) text->text = defaultText;
    // Rereads the label, so the new sign has to be written there first.
    OnUpdateLarge();
}
