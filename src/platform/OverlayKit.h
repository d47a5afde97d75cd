#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// What the desktop stand-ins draw over the game with: the facility's own look (a phone's ad or
// sign-in screens are not the game's), fixed colours, texts from the string table.
namespace platform::overlay {

inline constexpr const char* kStringTable = "GoogleTable";
// Over every scene: a banner under the full-screen screens, the system's dialogs over them, a short
// note over everything.
inline constexpr int kBannerSortingOrder = 900;
inline constexpr int kFullScreenSortingOrder = 1000;
// The system's dialogs stand above the ads.
inline constexpr int kDialogSortingOrder = 1050;
inline constexpr int kNoteSortingOrder = 1100;

// A root object kept alive across scene loads, with a canvas drawn over every scene's.
engine::GameObject& Root(const std::string& name, int sortingOrder, const std::function<void(engine::GameObject&)>& build);
// A child of the given size, centred on its parent unless moved.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                        engine::Vector2 position = {});
engine::GameObject& Fill(engine::GameObject& parent, const std::string& name);
engine::Image& Paint(engine::GameObject& object, const char* hex, float cornerRadius, bool catchesPointer);
engine::Text& Label(engine::GameObject& object, const std::string& text, float size, const char* hex, bool bold = false);
// A label that shows a key of the string table in the selected language.
engine::Text& KeyLabel(engine::GameObject& object, const std::string& key, float size, const char* hex, bool bold = false);
// The text of a key, "{0}" replaced by `value`.
std::string KeyText(const std::string& key, const std::string& value = {});
engine::Button& PillButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                           engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick);

}  // namespace platform::overlay
