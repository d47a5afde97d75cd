#pragma once

#include <vector>

#include "board/Operators.h"
#include "board/PuzzleData.h"
#include "core/Animator.h"
#include "core/GameStateData.h"
#include "progression/AchievementsData.h"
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

    static const EditorData& Get();
    // A colour of the first Light theme, which every scene starts in.
    engine::Color LightColor(ColorThemeEnum role) const { return ThemeColor(ColorThemeName::Light, role); }
    // A colour of the first theme of that name.
    engine::Color ThemeColor(ColorThemeName themeName, ColorThemeEnum role) const;
};

// The modules the start-up scene can create, by type name.
const std::vector<std::string>& KnownModules();

}  // namespace scenes
