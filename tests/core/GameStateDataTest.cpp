/*
 * Checks the tables behind the game's look and regions: first that the shipped files load, are
 * complete and agree with each other, then that faulty JSON is refused. The faulty texts go
 * through the same readers as the shipped files, and the whole error message is compared, because
 * it has to lead to the file, the element and the field at fault. Most of them start from a valid
 * text and break one thing, so that no other fault can be reported first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/Animator.h"
#include "core/Assets.h"
#include "core/DataError.h"
#include "core/GameStateData.h"
#include "support/DataErrorOf.h"
#include "ui/Icons.h"

TEST(GameStateData, EveryShippedTableLoadsWithEveryStateRoleAndDifficulty) {
    GameStateData data = GameStateData::Load(Assets::Folder());
    // The reader refuses both a repeated and a missing state, so an equal count means exactly one
    // style for each state.
    EXPECT_EQ(data.cells.size(), static_cast<size_t>(EnumCount<Cell::State>()));
    ASSERT_EQ(data.colorThemes.size(), 2u);
    for (const ColorThemeData& theme : data.colorThemes) EXPECT_EQ(theme.colorsList.size(), 6u);
    EXPECT_EQ(data.difficulties.size(), 4u);
    EXPECT_FALSE(data.defaultRegionName.empty());
    EXPECT_FALSE(Animator::LoadTable(Assets::Folder()).empty());
}

TEST(GameStateData, ColoursFollowTheStyleGuide) {
    GameStateData data = GameStateData::Load(Assets::Folder());
    auto cell = [&](Cell::State state) {
        // The result of the search is used without a check, which relies on Load having refused
        // any table that lacks a state.
        return *std::find_if(data.cells.begin(), data.cells.end(), [state](const Cell& c) { return c.state == state; });
    };
    EXPECT_EQ(cell(Cell::State::GuessNumber).color, engine::Color::Hex("#3D7BFD"));
    EXPECT_EQ(cell(Cell::State::NeedToGuess).outlineColor, engine::Color::Hex("#8FB0FF"));
    // Only the alpha matters for a cell that must not be seen; its other channels are left open.
    EXPECT_EQ(cell(Cell::State::Invisible).color.a, 0.0f);
    // Positions 1 and 2 follow the order in the shipped file. The name and the type are checked
    // first, so a reordered file fails there and not with a puzzling colour.
    const ColorThemeData& dark = data.colorThemes[1];
    EXPECT_EQ(dark.themeName, ColorThemeName::Dark);
    EXPECT_EQ(dark.colorsList[2].type, ColorThemeEnum::Background);
    EXPECT_EQ(dark.colorsList[2].color, engine::Color::Hex("#121826"));
}

TEST(GameStateData, RegionsCoverTheInterfaceLanguagesAndEveryFlagIsDrawn) {
    GameStateData data = GameStateData::Load(Assets::Folder());
    const std::vector<std::string>& icons = Icons::Names();
    // A flag is the id of an icon, so a region whose flag is not among the icon names would have
    // nothing to show.
    auto drawn = [&](const std::string& id) { return std::find(icons.begin(), icons.end(), id) != icons.end(); };
    EXPECT_TRUE(drawn(data.defaultFlag));
    std::vector<std::string> names;
    for (const RegionsData::Region& region : data.regionsData.allRegions) {
        EXPECT_TRUE(drawn(region.flag)) << region.flag;
        names.push_back(region.name);
    }
    for (const char* country : {"United Kingdom", "Germany", "France", "Portugal", "Russia", "Spain", "Ukraine"})
        EXPECT_NE(std::find(names.begin(), names.end(), country), names.end()) << country;
}

TEST(GameStateData, MalformedTablesAreRejectedNamingTheFileAndTheField) {
    using nlohmann::json;
    // One complete, valid style. The cases below repeat it or replace one value in it.
    std::string cell = R"({"state": "Predefined", "color": "#FFFFFF", "fontColor": "#000000", "operatorFontColor": "#000000",
                           "outlineWidth": 0, "outlineColor": "#00000000", "isLocked": false})";
    auto cells = [&](const std::string& text) { return DataErrorOf([&] { GameStateData::CellsFromJson(json::parse(text), "cells.json"); }); };
    EXPECT_EQ(cells("[]"), "cells.json: the root object has no array \"cells\"");
    EXPECT_EQ(cells(R"({"cells": 3})"), "cells.json: the root object has no array \"cells\"");
    // The single style is valid in itself, so the reader gets as far as the check for completeness
    // and names NeedToGuess as lacking a style.
    EXPECT_EQ(cells("{\"cells\": [" + cell + "]}"), "cells.json: cells: no style for NeedToGuess");
    // The repeated state is reported at the second element, index 1, before the states that are
    // still missing.
    EXPECT_EQ(cells("{\"cells\": [" + cell + "," + cell + "]}"), "cells.json: cells[1].state: a second style for Predefined");
    std::string badColour = cell;
    // The count is the length of the text replaced: 7 for "#FFFFFF" here and 10 for "Predefined"
    // below. The quotes around it stay, so the JSON remains well formed and only the value is
    // wrong.
    badColour.replace(badColour.find("#FFFFFF"), 7, "white");
    EXPECT_EQ(cells("{\"cells\": [" + badColour + "]}"), "cells.json: cells[0].color: \"white\" is not a colour #RRGGBB or #RRGGBBAA");
    std::string badState = cell;
    badState.replace(badState.find("Predefined"), 10, "Hidden");
    EXPECT_EQ(cells("{\"cells\": [" + badState + "]}"), "cells.json: cells[0].state: \"Hidden\" names no member");

    auto themes = [&](const std::string& text) {
        return DataErrorOf([&] { GameStateData::ThemesFromJson(json::parse(text), "themes.json"); });
    };
    // The entry lacks its colour and the list lacks the other roles. The faulty entry is reported
    // first, with the index of each array on the way to it.
    EXPECT_EQ(themes(R"({"colorThemes": [{"themeName": "Light", "colorsList": [{"type": "Accent"}]}]})"),
              "themes.json: colorThemes[0].colorsList[0].color: is missing");
    EXPECT_EQ(themes(R"({"colorThemes": [{"themeName": "Light", "colorsList": []}]})"),
              "themes.json: colorThemes[0].colorsList: no colour for Accent");

    auto regions = [&](const std::string& text) {
        return DataErrorOf([&] { GameStateData::RegionsFromJson(json::parse(text), "regions.json"); });
    };
    // Both entries are equal and valid alone; the name identifies a region, so the second one is
    // refused.
    EXPECT_EQ(regions(R"({"allRegions": [{"name": "Spain", "flag": "flag_ES"}, {"name": "Spain", "flag": "flag_ES"}]})"),
              "regions.json: allRegions[1].name: \"Spain\" is listed twice");
    EXPECT_EQ(regions(R"({"allRegions": [{"name": "", "flag": "flag_ES"}]})"),
              "regions.json: allRegions[0].name: must be a non-empty text");
    EXPECT_EQ(regions(R"({"allRegions": [{"name": "Spain"}]})"), "regions.json: allRegions[0].flag: is missing");
}

TEST(GameStateData, AThemeTableWithoutADarkThemeIsRejected) {
    // This theme has all six roles, so the only thing left to report is the missing Dark theme.
    std::string light = R"({"themeName": "Light", "colorsList": [
        {"type": "Accent", "color": "#000000"}, {"type": "AccentInactive", "color": "#000000"},
        {"type": "Background", "color": "#000000"}, {"type": "BackgroundPanels", "color": "#000000"},
        {"type": "Font", "color": "#000000"}, {"type": "FontDescription", "color": "#000000"}]})";
    EXPECT_EQ(DataErrorOf([&] { GameStateData::ThemesFromJson(nlohmann::json::parse("{\"colorThemes\": [" + light + "]}"), "t.json"); }),
              "t.json: colorThemes: no Dark theme");
}
