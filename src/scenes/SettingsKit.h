#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/SettingFlags.h"

// The settings' rows, shared by the menu's settings page and the game's settings panel.
namespace scenes::ui {

// The height of a row.
constexpr float kRowHeight = 120;

// A row `width` wide: its name (a key of the string table) at the left and, at the right, a switch
// bound to the stored setting.
engine::GameObject& SwitchRow(engine::GameObject& parent, const std::string& name, const std::string& labelKey,
                              SettingType setting, float width, engine::Vector2 position);
// The same with the division-sign switch: "÷" and "/" side by side, the chosen one highlighted.
engine::GameObject& DivisionSwitchRow(engine::GameObject& parent, const std::string& name, const std::string& labelKey,
                                      float width, engine::Vector2 position);

}  // namespace scenes::ui
