/*
 * Holds the game's style, region and difficulty data and answers lookups in it. The constructor
 * takes over the editor data, Awake fills the cell style table shared by all controllers, and Init
 * prepares the themes and selects the light one. Theme queries go through the index
 * `currentTheme`, where a negative value means that no theme is selected; changing it also raises
 * IColorThemeHandler.
 */
#include "core/GameStateController.h"

#include "core/EventBus.h"
#include "core/EventInterfaces.h"

namespace {
// The table is static and outlives a controller, so a reset hook empties it. The flag keeps later
// controllers from adding the hook again.
void RegisterCellTableReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] { GameStateController::cellPerState.Clear(); });
}
}  // namespace

// The data is taken by value, so its lists and texts can be moved into the members instead of
// copied.
GameStateController::GameStateController(GameStateData editorData)
    : randomSeed(editorData.randomSeed),
      cells(std::move(editorData.cells)),
      colorThemes(std::move(editorData.colorThemes)),
      regionsData(std::move(editorData.regionsData)),
      defaultFlag(std::move(editorData.defaultFlag)),
      defaultRegionName(std::move(editorData.defaultRegionName)),
      difficulties(std::move(editorData.difficulties)) {}

void GameStateController::Awake() {
    RegisterCellTableReset();
    // A table filled by an earlier controller is kept, and this one's cells are not read.
    if (cellPerState.Count() > 0) return;
    for (const Cell& cell : cells) {
        // Tested before the assignment below, which would otherwise overwrite the first style.
        if (cellPerState.ContainsKey(cell.state)) {
            engine::Debug::LogError(std::string("The cell styles name the state ") + EnumName(cell.state).data() +
                                    " twice; the first style is kept");
            continue;
        }
        cellPerState[cell.state] = cell;
    }
}

void GameStateController::Init() {
    for (ColorThemeData& theme : colorThemes) theme.BuildColors();
    currentTheme = FirstTheme(ColorThemeName::Light);
    MarkAsInitialized();
}

const DifficultySettings* GameStateController::GetDifficultySettings(Difficulty difficulty) const {
    for (const DifficultySettings& settings : difficulties)
        if (settings.difficulty == difficulty) return &settings;
    return nullptr;
}

DifficultySettings* GameStateController::GetDifficultySettings(Difficulty difficulty) {
    // The cast only removes the const added by as_const; this overload runs on a non-const
    // controller, so its settings may be changed. Null still means that no entry matches.
    return const_cast<DifficultySettings*>(std::as_const(*this).GetDifficultySettings(difficulty));
}

int GameStateController::FirstTheme(ColorThemeName themeName) const {
    for (size_t i = 0; i < colorThemes.size(); ++i)
        if (colorThemes[i].themeName == themeName) return static_cast<int>(i);
    engine::Debug::LogError(std::string("No colour theme named ") + EnumName(themeName).data());
    // Returning the present index leaves the selection as it was when the name is not found.
    return currentTheme;
}

engine::Color GameStateController::GetCurrentTheme(ColorThemeEnum colorType) const {
    // The index is checked first, as a negative one must not reach the vector. With no theme or no
    // matching entry, the error is logged and a default Color returned.
    if (currentTheme >= 0)
        if (const ColorThemeData::ColorPerEnum* entry = colorThemes[currentTheme].colors.Find(colorType)) return entry->color;
    engine::Debug::LogError(std::string("The current colour theme has no colour for ") + EnumName(colorType).data());
    return {};
}

ColorThemeName GameStateController::GetCurrentThemeName() const {
    return currentTheme >= 0 ? colorThemes[currentTheme].themeName : ColorThemeName::Light;
}

void GameStateController::ChangeColorTheme(ColorThemeName themeName) {
    if (themeName == GetCurrentThemeName()) return;
    // The index is set before the event, because handlers read their colours through it while the
    // event runs.
    currentTheme = FirstTheme(themeName);
    EventBusSystem::EventBus::RaiseEvent<IColorThemeHandler>([](IColorThemeHandler& h) { h.OnRefresh(); });
}

void GameStateController::CycleColorTheme() {
    // With no theme selected the current name counts as Light, so the first call asks for Dark.
    currentTheme = FirstTheme(GetCurrentThemeName() == ColorThemeName::Dark ? ColorThemeName::Light : ColorThemeName::Dark);
    EventBusSystem::EventBus::RaiseEvent<IColorThemeHandler>([](IColorThemeHandler& h) { h.OnRefresh(); });
}

const std::string& GameStateController::GetCurrentFlagIcon(const std::optional<std::string>& regionName) const {
    const RegionsData::Region* region = regionsData.Find(regionName);
    // The default flag is returned by reference to a member, so it must not be held longer than
    // the controller.
    return region ? region->flag : defaultFlag;
}

const std::string& GameStateController::GetCurrentRegionName(const std::optional<std::string>& regionName) const {
    const RegionsData::Region* region = regionsData.Find(regionName);
    return region ? region->name : defaultRegionName;
}
