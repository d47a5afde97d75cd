/*
 * Shows the player's name and keeps it current through the event bus, to which the panel is
 * subscribed from Awake until OnDestroy. Start makes sure a name exists, saves if one was made,
 * and then draws the label.
 */
#include "core/ProfilePanel.h"

#include <random>
#include <string_view>

#include "core/DataStorage.h"
#include "core/SaveFile.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

std::string ProfilePanel::RandomString(int length) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Seeded once, on the first call, and shared by all later calls.
    static engine::RandomGenerator generator([] {
        std::random_device device;
        return static_cast<int32_t>(device());
    }());
    std::string result;
    // A length of zero or less gives an empty string.
    for (int i = 0; i < length; ++i)
        result += alphabet[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(alphabet.size())))];
    return result;
}

void ProfilePanel::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void ProfilePanel::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void ProfilePanel::Start() {
    DataStorage& storage = DataStorage::Instance();
    if (SaveFile::GiveGeneratedNameIfMissing(storage.PlayerData)) storage.SaveData();
    OnUpdatePlayerName();
}

void ProfilePanel::OnUpdatePlayerName() {
    engine::Text* label = playerLabel.Get();
    if (!label) return;
    // A name is shown as typed, never read as markup.
    label->richText = false;
    label->text = DataStorage::Instance().PlayerData.playerName.value_or("");
    engine::HorizontalLayoutGroup* group = horizontalLayoutGroup.Get();
    if (!group) return;
    // The group is enabled only for the rebuild. The label is laid out before the row, so the row
    // is placed with the size of the new text.
    group->SetEnabled(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(label->gameObject()));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(group->gameObject()));
    group->SetEnabled(false);
}
