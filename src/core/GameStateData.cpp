/*
 * Turns the JSON files of the data folder into the tables the game runs on, and checks them while
 * reading, so that a returned table has no gaps or duplicates of the kinds tested here. Load pairs
 * each file name with a parser and passes the file's path along for error messages. The parsers
 * for cells, themes and regions walk one array in file order, carry a DataField that names the
 * current entry, and check completeness only after the last entry is read. The first failure ends
 * the whole load, and no partly filled data reaches the caller.
 */
#include "core/GameStateData.h"

#include <set>

#include "core/DataFields.h"
#include "core/HidingSeed.h"
#include "engine/Format.h"

using nlohmann::json;

std::vector<Cell> GameStateData::CellsFromJson(const json& root, const std::string& file) {
    std::vector<Cell> cells;
    const json& list = DataArray(root, "cells", file);
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "cells", i);
        const json& entry = list[i];
        Cell cell;
        cell.state = DataEnum<Cell::State>(entry, field, "state");
        cell.color = DataColour(entry, field, "color");
        cell.fontColor = DataColour(entry, field, "fontColor");
        cell.operatorFontColor = DataColour(entry, field, "operatorFontColor");
        cell.outlineWidth = DataNumber(entry, field, "outlineWidth", 0);
        cell.outlineColor = DataColour(entry, field, "outlineColor");
        cell.isLocked = DataBool(entry, field, "isLocked");
        // Together with the check after the loop this gives exactly one style per state: a
        // repeated state is refused here, a missing one there.
        for (const Cell& earlier : cells)
            if (earlier.state == cell.state) field["state"].Fail(std::string("a second style for ") + EnumName(cell.state).data());
        cells.push_back(cell);
    }
    // Walks the enum by number, which relies on the states running from 0 to EnumCount - 1 without
    // gaps.
    for (int s = 0; s < EnumCount<Cell::State>(); ++s) {
        bool found = false;
        for (const Cell& cell : cells) found = found || cell.state == static_cast<Cell::State>(s);
        // A missing state has no entry to point at, so the error names the whole list.
        if (!found) DataField{file, "cells"}.Fail(std::string("no style for ") + EnumNames<Cell::State>::names[s].data());
    }
    return cells;
}

std::vector<ColorThemeData> GameStateData::ThemesFromJson(const json& root, const std::string& file) {
    std::vector<ColorThemeData> themes;
    const json& list = DataArray(root, "colorThemes", file);
    std::set<ColorThemeName> names;
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "colorThemes", i);
        ColorThemeData theme;
        theme.themeName = DataEnum<ColorThemeName>(list[i], field, "themeName");
        const json& colors = DataMember(list[i], field, "colorsList");
        if (!colors.is_array()) field["colorsList"].Fail("must be an array");
        // Made anew for each theme, so Light and Dark can both list Accent while one theme cannot
        // list it twice.
        std::set<ColorThemeEnum> roles;
        for (size_t c = 0; c < colors.size(); ++c) {
            // The path continues from the theme's own, so a message tells both which theme and
            // which of its colours is wrong.
            DataField entry = DataItem(file, field.path + ".colorsList", c);
            ColorThemeData::ColorPerEnum color{DataEnum<ColorThemeEnum>(colors[c], entry, "type"), DataColour(colors[c], entry, "color")};
            if (!roles.insert(color.type).second) entry["type"].Fail(std::string("a second colour for ") + EnumName(color.type).data());
            theme.colorsList.push_back(color);
        }
        for (int r = 0; r < EnumCount<ColorThemeEnum>(); ++r) {
            auto role = static_cast<ColorThemeEnum>(r);
            // Custom is the one role a theme may leave out; if it is listed, the duplicate check
            // above still holds for it.
            if (role != ColorThemeEnum::Custom && !roles.contains(role))
                field["colorsList"].Fail(std::string("no colour for ") + EnumName(role).data());
        }
        names.insert(theme.themeName);
        themes.push_back(std::move(theme));
    }
    // Only these two names are required. A file with just a Light theme fails here with "no Dark
    // theme".
    for (ColorThemeName needed : {ColorThemeName::Light, ColorThemeName::Dark})
        if (!names.contains(needed)) DataField{file, "colorThemes"}.Fail(std::string("no ") + EnumName(needed).data() + " theme");
    return themes;
}

RegionsData GameStateData::RegionsFromJson(const json& root, const std::string& file) {
    RegionsData regions;
    const json& list = DataArray(root, "allRegions", file);
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "allRegions", i);
        RegionsData::Region region{DataString(list[i], field, "name"), DataString(list[i], field, "flag")};
        // Names are compared exactly, so "World" and "world" count as two regions. The set keeps
        // its own copy of the name, which leaves the region free to be moved into the list on the
        // next line.
        if (!names.insert(region.name).second) field["name"].Fail("\"" + region.name + "\" is listed twice");
        regions.allRegions.push_back(std::move(region));
    }
    return regions;
}

GameStateData GameStateData::Load(const std::filesystem::path& assetsFolder) {
    // Returns whatever the given parser returns, so one helper serves tables of different types.
    auto read = [&](const char* name, auto parse) {
        std::filesystem::path path = assetsFolder / "data" / name;
        return parse(ReadDataFile(path), path.string());
    };
    GameStateData data;
    data.cells = read("cells.json", CellsFromJson);
    data.colorThemes = read("themes.json", ThemesFromJson);
    data.regionsData = read("regions.json", RegionsFromJson);
    // The single values go straight into data through the captured reference; the returned 0 is
    // discarded. The seed is read by the same function LoadHidingSeed uses, so both take it from
    // the same field.
    read("gamestate.json", [&data](const json& root, const std::string& file) {
        DataField field{file, ""};
        data.randomSeed = HidingSeedFromJson(root, file);
        data.defaultFlag = DataString(root, field, "defaultFlag");
        data.defaultRegionName = DataString(root, field, "defaultRegionName");
        return 0;
    });
    data.difficulties = LoadDifficulties(assetsFolder);
    return data;
}
