#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameStateData.h"
#include "core/GenerationFailures.h"
#include "core/Module.h"
#include "core/PlayerData.h"
#include "engine/DateTime.h"

// What the menus choose for the next game and what the game scene plays, in memory only, and the
// editor tables many components read through it. The colour theme starts on Light at every launch.
class GameStateController : public TraventCore::ModuleInstance<GameStateController> {
public:
    explicit GameStateController(GameStateData editorData = {});

    int randomSeed = 0;
    engine::DateTime dailyDateTime = engine::DateTime::MinValue();
    GameType gameType = GameType::None;
    // Never null: an empty record before the first game.
    std::shared_ptr<PlayerData::CurrentGame> currentGameSettings = std::make_shared<PlayerData::CurrentGame>();
    std::shared_ptr<PlayerData::CurrentGame> currentGameSettingsDEV = std::make_shared<PlayerData::CurrentGame>();
    int quizCorrectAnswers = 0;
    int quizWrongAnswers = 0;
    int quizScore = 0;
    // One per process, filled when the first module object is created.
    static inline engine::OrderedDictionary<Cell::State, Cell> cellPerState;
    std::optional<CurrentMapSettings> savedMapIndex;
    // A board that stands clears them.
    GenerationFailures generationFailures;

    void Init() override;

    void SetDifficultySettings(Difficulty difficulty) { currentDifficulty = difficulty; }
    // Null when the tables have no entry for the difficulty.
    const DifficultySettings* GetCurrentDifficultySettings() const { return GetDifficultySettings(currentDifficulty); }
    const DifficultySettings* GetDifficultySettings(Difficulty difficulty) const;
    DifficultySettings* GetDifficultySettings(Difficulty difficulty);
    const std::vector<DifficultySettings>& Difficulties() const { return difficulties; }

    engine::Color GetCurrentTheme(ColorThemeEnum colorType) const;
    ColorThemeName GetCurrentThemeName() const;
    bool IsCurrentThemeLight() const { return GetCurrentThemeName() == ColorThemeName::Light; }
    // Raises IColorThemeHandler::OnRefresh unless the theme is already current.
    void ChangeColorTheme(ColorThemeName themeName);
    // Dark to Light, anything else to Dark; always raises IColorThemeHandler::OnRefresh.
    void CycleColorTheme();

    // The region's flag sprite id and name; the defaults for no region or one the table lacks.
    const std::string& GetCurrentFlagIcon(const std::optional<std::string>& regionName) const;
    const std::string& GetCurrentRegionName(const std::optional<std::string>& regionName) const;

    const RegionsData& GetRegionsData() const { return regionsData; }

protected:
    void Awake() override;

private:
    int FirstTheme(ColorThemeName themeName) const;

    std::vector<Cell> cells;
    std::vector<ColorThemeData> colorThemes;
    int currentTheme = -1;  // index into colorThemes
    RegionsData regionsData;
    std::string defaultFlag;
    std::string defaultRegionName;
    Difficulty currentDifficulty = Difficulty::Normal;
    std::vector<DifficultySettings> difficulties;
};
