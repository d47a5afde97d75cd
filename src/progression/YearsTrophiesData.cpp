#include "progression/YearsTrophiesData.h"

#include "core/DataFields.h"
#include "engine/Format.h"

const std::vector<std::string>& YearsTrophiesData::GetCurrentYearTrophiesOrDefault(int year) const {
    const YearTrophies* fallback = nullptr;
    for (const YearTrophies& set : yearTrophiesList) {
        if (set.year == year) return set.trophies;
        if (!fallback && set.year == DefaultYear) fallback = &set;
    }
    static const std::vector<std::string> none;
    return fallback ? fallback->trophies : none;
}

std::string YearsTrophiesData::MonthPicture(int year, int month) const {
    const std::vector<std::string>& pictures = GetCurrentYearTrophiesOrDefault(year);
    return month >= 1 && month <= static_cast<int>(pictures.size()) ? pictures[month - 1] : std::string();
}

YearsTrophiesData YearsTrophiesData::FromJson(const nlohmann::json& root, const std::string& file) {
    YearsTrophiesData data;
    const nlohmann::json& list = DataArray(root, "yearTrophiesList", file);
    bool hasDefault = false;
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "yearTrophiesList", i);
        YearTrophies set;
        set.year = DataInt(list[i], field, "year");
        const nlohmann::json& trophies = DataMember(list[i], field, "trophies");
        if (!trophies.is_array() || trophies.size() != MonthsPerYear)
            field["trophies"].Fail(engine::Format("must list exactly {0} pictures, January first", MonthsPerYear));
        for (size_t m = 0; m < trophies.size(); ++m) {
            if (!trophies[m].is_string() || trophies[m].get_ref<const std::string&>().empty())
                DataItem(file, field.path + ".trophies", m).Fail("must be a non-empty sprite id");
            set.trophies.push_back(trophies[m].get<std::string>());
        }
        hasDefault = hasDefault || set.year == DefaultYear;
        data.yearTrophiesList.push_back(std::move(set));
    }
    if (!hasDefault) DataField{file, "yearTrophiesList"}.Fail(engine::Format("no set for {0}, which every other year falls back to", DefaultYear));
    return data;
}

YearsTrophiesData YearsTrophiesData::Load(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "trophies.json";
    return FromJson(ReadDataFile(path), path.string());
}
