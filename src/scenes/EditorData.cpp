#include "scenes/EditorData.h"

#include <optional>

#include "core/Assets.h"
#include "engine/Settings.h"
#include "scenes/StartupScene.h"

namespace scenes {

namespace {
std::optional<EditorData>& Loaded() {
    static std::optional<EditorData> data;
    return data;
}
}  // namespace

const EditorData& EditorData::Get() {
    if (!Loaded()) LoadEditorData();
    return *Loaded();
}

engine::Color EditorData::ThemeColor(ColorThemeName themeName, ColorThemeEnum role) const {
    for (const ColorThemeData& theme : gameState.colorThemes) {
        if (theme.themeName != themeName) continue;
        for (const ColorThemeData::ColorPerEnum& entry : theme.colorsList)
            if (entry.type == role) return entry.color;
        break;
    }
    return {};
}

void LoadEditorData() {
    const std::filesystem::path& folder = Assets::Folder();
    Loaded() = EditorData{GameStateData::Load(folder), Animator::LoadTable(folder), ModuleList::Load(folder, KnownModules()),
                          PuzzleData::Load(folder), OperatorTable::Load(folder).Rows(),
                          StartupSettings::Read(engine::Settings::Main()), AchievementsData::Load(folder),
                          YearsTrophiesData::Load(folder), WheelOfFortuneData::Load(folder), ShopData::Load(folder)};
}

}  // namespace scenes
