#include "platform/OverlayKit.h"

#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"

namespace platform::overlay {

engine::GameObject& Root(const std::string& name, int sortingOrder, const std::function<void(engine::GameObject&)>& build) {
    engine::GameObject& root = engine::GameObject::Instantiate(
        [&](engine::GameObject& object) {
            object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
            build(object);
        },
        nullptr, name);
    engine::SceneManager::DontDestroyOnLoad(root);
    return root;
}

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position) {
    return engine::RectTransform::CreateChild(parent, name, size, position).gameObject();
}

engine::GameObject& Fill(engine::GameObject& parent, const std::string& name) {
    return engine::RectTransform::CreateFilling(parent, name).gameObject();
}

engine::Image& Paint(engine::GameObject& object, const char* hex, float cornerRadius, bool catchesPointer) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = engine::Color::Hex(hex);
    image.cornerRadius = cornerRadius;
    image.raycastTarget = catchesPointer;
    return image;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, float size, const char* hex, bool bold) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = engine::Color::Hex(hex);
    label.bold = bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

engine::Text& KeyLabel(engine::GameObject& object, const std::string& key, float size, const char* hex, bool bold) {
    engine::Text& label = Label(object, key, size, hex, bold);
    object.AddComponent<engine::LocalizedText>().text = {kStringTable, key};
    return label;
}

std::string KeyText(const std::string& key, const std::string& value) {
    return engine::Format(engine::LocalizationSystem::Main().GetLocalizedString(kStringTable, key), value);
}

engine::Button& PillButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                           engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick) {
    engine::GameObject& object = Box(parent, name, size, position);
    Paint(object, "#FFFFFF", size.y / 2, true);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.Add(std::move(onClick));
    KeyLabel(Fill(object, "Label"), key, 44, "#111827", true);
    return button;
}

}  // namespace platform::overlay
