#pragma once

#include <vector>

#include "board/Operators.h"
#include "board/PuzzleData.h"
#include "core/Animator.h"
#include "core/GameStateData.h"
#include "progression/AchievementsData.h"
#include "progression/ShopData.h"
#include "progression/WheelOfFortuneData.h"
#include "progression/YearsTrophiesData.h"
#include "scenes/ModuleList.h"
#include "scenes/StartupSettings.h"

namespace scenes {

// The editor data of the scenes and their settings, read once at start-up so that bad data stops
// the game before it opens.
struct EditorData {
    GameStateData gameState;
    std::vector<Animator> animators;
    ModuleList moduleList;
    PuzzleData puzzles;
    std::vector<Operators> operators;
    StartupSettings settings;
    AchievementsData achievementsData;
    YearsTrophiesData yearsTrophiesData;
    WheelOfFortuneData wheelOfFortune;
    ShopData shop;

    // Loads the data when nobody did.
    static const EditorData& Get();
    // A colour of the first Light theme, which every scene starts in.
    engine::Color LightColor(ColorThemeEnum role) const { return ThemeColor(ColorThemeName::Light, role); }
    // A colour of the first theme of that name.
    engine::Color ThemeColor(ColorThemeName themeName, ColorThemeEnum role) const;
};

// Reads the editor data the scenes are built from (Assets::Folder()) and their values of the loaded
// settings; throws DataError naming the file and field at the first one that is malformed, or
// SettingsError naming the file and key of a mistyped setting.
void LoadEditorData();

}  // namespace scenes
