/*
 * Runs the game headless through RunGame and judges it by its exit code, its output and the files
 * it leaves behind. Each test has its own scratch folder for the game's data and the user's
 * settings, so a launch sees what the test or an earlier launch put there. A good start must log
 * its steps in order and leave a guest's save; malformed assets or settings must end it with exit
 * code 1 before a scene loads.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "core/Assets.h"
#include "scenes/ModuleList.h"
#include "scenes/StartupScene.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace {

class StartupRunTest : public testing::Test {
protected:
    void SetUp() override {
        // The user's own settings file must not change what the game does here.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }
    // Each call names the same data folder, so a second run in one test finds the save of the
    // first.
    GameRun Run() { return RunGame("--headless --frames 600 --data-dir " + (folder / "data").string()); }
    std::string SaveFile() const { return ScratchFolder::Read(folder / "data" / "PlayerData.json"); }

    ScratchFolder folder;
};

// "Guest-" and five capitals or digits make 11 characters, as in Guest-A1B2C. The size is checked
// first, so substr(6) cannot throw. The cast matters because isupper and isdigit are undefined for
// negative char values.
bool IsGuestName(const std::string& name) {
    if (name.size() != 11 || name.rfind("Guest-", 0) != 0) return false;
    for (char c : name.substr(6))
        if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A plain text search, not a JSON parse: it needs the key and its value written with no space
// between. A missing key gives an empty name, which IsGuestName turns down.
std::string PlayerName(const std::string& file) {
    const std::string key = "\"playerName\":\"";
    size_t at = file.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return file.substr(at, file.find('"', at) - at);
}

// Where each line stands in the output, or npos; every line must follow the one before.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
    size_t from = 0;
    for (const std::string& line : lines) {
        // The added newline demands that the text ends its output line, so a longer line with the
        // same beginning does not pass.
        size_t at = output.find(line + "\n", from);
        // ASSERT leaves this function only; the calling test carries on with its later checks.
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        from = at + line.size();
    }
}

}  // namespace

TEST_F(StartupRunTest, AFirstLaunchStartsTheModulesInOrderSavesAGuestAndOpensOnboardingThenTheMainMenu) {
    GameRun first = Run();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::string path = (folder / "data" / "PlayerData.json").string();
    std::vector<std::string> expected = {"[Scene] Loaded Startup (single)", "[Refresh Rate] 60"};
    // The order is read from the module list in the assets, so a module moved there needs no edit
    // here. Modules with lines of their own add them right after their start line.
    for (const ModuleList::Entry& entry : ModuleList::Load(Assets::Folder(), scenes::KnownModules()).StartOrder()) {
        expected.push_back(entry.module + " start initialize...");
        if (entry.module == "DataStorage") {
            expected.push_back("[Data Storage] Path: " + path);
            expected.push_back("[Data Storage] Creating new data at path: " + path);
            expected.push_back("[Data Storage] Saved");
        }
        if (entry.module == "LanguageController") expected.push_back("Adding the English");
    }
    expected.push_back("[Scene] Loaded Onboarding (single)");
    ExpectInOrder(first.output, expected);
    EXPECT_EQ(first.output.find("[Data Storage] Loaded"), std::string::npos);
    EXPECT_TRUE(IsGuestName(PlayerName(SaveFile()))) << SaveFile();
    // The first launch must already save onboarding as done, because the second run below, on the
    // same save, has to go to the main menu.
    EXPECT_NE(SaveFile().find("\"isShowOnboarding\":false"), std::string::npos);

    std::string name = PlayerName(SaveFile());
    GameRun second = Run();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectInOrder(second.output, {"[Data Storage] Loaded", "[Scene] Loaded MainMenu (single)"});
    EXPECT_EQ(second.output.find("[Scene] Loaded Onboarding"), std::string::npos);
    EXPECT_EQ(PlayerName(SaveFile()), name);
}

TEST_F(StartupRunTest, ACorruptSaveFileIsKeptAsideAndReportedAndTheGameStarts) {
    folder.Write("data/PlayerData.json", "{\"currency\": {\"Coins\": 5");
    GameRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[Data Storage] Cannot load"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Scene] Loaded Onboarding (single)"), std::string::npos);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        // rfind with position 0 tests the prefix only. The new PlayerData.json lies in the same
        // folder and must not be counted.
        if (entry.path().filename().string().rfind("PlayerData.json.corrupt-", 0) != 0) continue;
        ++keptAside;
        EXPECT_EQ(ScratchFolder::Read(entry.path()), "{\"currency\": {\"Coins\": 5");
    }
    EXPECT_EQ(keptAside, 1);
    EXPECT_TRUE(IsGuestName(PlayerName(SaveFile())));
}

TEST_F(StartupRunTest, MalformedEditorDataStopsTheStartNamingTheFile) {
    struct Case {
        const char* file;
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"regions.json", R"({"allRegions": [{"name": "Spain"}]})", "regions.json: allRegions[0].flag: is missing"},
        {"puzzles.json", R"({"puzzles": [{"ID": 1, "matrixCount": 3, "cells": ["###..", ".....", ".....", ".....", "....."]}]})",
         "puzzles.json"},
        {"achievements.json", R"({"achievements": [{"ID": "A", "type": "Logins", "value": 1, "icon": "x", "color": "#FFFFFF"}]})",
         "achievements.json: achievements[0].type: \"Logins\" names no member"},
        {"trophies.json", R"({"yearTrophiesList": []})", "trophies.json: yearTrophiesList: no set for 2024"},
    };
    // The cases break files in a copy, so the assets that other tests read stay whole.
    std::filesystem::copy(Assets::Folder(), folder / "assets", std::filesystem::copy_options::recursive);
    for (const Case& c : cases) {
        const std::string original = ScratchFolder::Read(folder / "assets" / "data" / c.file);
        folder.Write(std::string("assets/data/") + c.file, c.content);
        GameRun run = RunGame("--headless --frames 10 --assets " + (folder / "assets").string() + " --data-dir " +
                              (folder / "data").string());
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[Scene] Loaded"), std::string::npos) << c.file << ": no scene may open";
        // The good file goes back before the next case, so that one broken file at a time can be
        // behind the exit code.
        folder.Write(std::string("assets/data/") + c.file, original);
    }
}

TEST_F(StartupRunTest, AMistypedUserSettingStopsTheStartNamingFileKeyAndType) {
    struct Case {
        const char* settings;
        const char* message;
    };
    const Case cases[] = {
        {R"({"ServerTime": {"isUsingCustomDate": "yes"}})", "\"ServerTime.isUsingCustomDate\" should be true or false, but its JSON type is string"},
        {R"({"MetricsController": {"productAnalyticsApiKey": 5}})", "\"MetricsController.productAnalyticsApiKey\" should be a string, but its JSON type is number"},
        {R"({"ServerTime": {"customDate": "tomorrow"}})", "\"ServerTime.customDate\" should be an ISO 8601 date-time text, but its text is no such date-time"},
    };
    // The message must hold the full path, so it is built from the same folder that SetUp gave as
    // XDG_CONFIG_HOME.
    std::string file = (folder / "config" / "equagrid" / "settings.json").string();
    for (const Case& c : cases) {
        folder.Write("config/equagrid/settings.json", c.settings);
        GameRun run = Run();
        EXPECT_EQ(run.exitCode, 1) << c.settings;
        EXPECT_NE(run.output.find("settings file " + file + ": " + c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[Scene] Loaded"), std::string::npos) << c.settings << ": no scene may open";
    }
}
