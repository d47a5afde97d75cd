/*
 * Times the save path in both directions: record to text, text to record, and the same through
 * real files. PlayedRecord supplies an ordinary save, while Items and the small builders on top of
 * it produce very large ones for BM_LoadLargeSave. The benchmarks that touch the disk work in a
 * scratch folder of their own and remove it at the end, and input is prepared outside the timed
 * part.
 */
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "core/SaveFile.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// A record after about a year of play: a saved game, a month of dailies, trophies, achievements.
PlayerData PlayedRecord() {
    PlayerData r;
    r.playerName = "Guest-7QK2Z";
    r.currentGame = std::make_shared<PlayerData::CurrentGame>();
    // Spots lie on a grid two units apart, nine to a row: i = 9 lands at (0, 2) and i = 40 at (8,
    // 8), so no two cells share a place.
    for (int i = 1; i <= 40; ++i) r.currentGame->placedCells.push_back({i, 2.0f * (i % 9), 2.0f * (i / 9)});
    for (int d = 1; d <= 28; ++d) r.monthDailyGames.completedDailys.push_back(d);
    for (int m = 1; m <= 12; ++m) r.allTrophies.emplace_back(2024, m);
    for (int a = 0; a < 30; ++a) r.achievements["achievement_" + std::to_string(a)] = engine::DateTime::Now();
    return r;
}

void BM_RecordToText(benchmark::State& state) {
    const PlayerData record = PlayedRecord();
    // DoNotOptimize makes the unused result count as used; otherwise the compiler could drop work
    // whose outcome nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJsonText());
}
BENCHMARK(BM_RecordToText);

void BM_TextToRecordWithMerge(benchmark::State& state) {
    engine::Log::SetMuted(true);  // reading logs the saved game's stage
    const std::string text = PlayedRecord().ToJsonText();
    std::string error;
    for (auto _ : state) {
        // The merge writes into this object, so each pass starts from fresh defaults; building
        // them is part of the measured time.
        engine::Json merged = PlayerData().ToJson();
        engine::JsonMerge(merged, *engine::JsonParse(text, error));
        benchmark::DoNotOptimize(PlayerData::FromJson(merged));
    }
    engine::Log::SetMuted(false);
}
BENCHMARK(BM_TextToRecordWithMerge);

// The whole save as a caller pays for it: text, temporary file, flush to disk, rename.
void BM_SafeSaveToDisk(benchmark::State& state) {
    engine::Log::SetMuted(true);
    // mkdtemp replaces the six X characters in place, which is why the string is not const and why
    // the path is built only after the call.
    std::string folder = (std::filesystem::temp_directory_path() / "equagrid-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a scratch folder");
        return;
    }
    const std::string path = folder + "/" + SaveFile::FileName;
    const PlayerData record = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Save(path, record));
    std::filesystem::remove_all(folder);
    engine::Log::SetMuted(false);
}
BENCHMARK(BM_SafeSaveToDisk)->Unit(benchmark::kMicrosecond);

// Save files far larger than play makes, as an edited or hostile file can be: `count` items of one
// kind, all different, so the load keeps every one of them, between `open` and `close`.
std::string Items(const char* open, int count, const std::function<std::string(int)>& item, const char* close) {
    // With count 3 CompletedDailys yields {"monthDailyGames":{"completedDailys":[0,1,2]}}. A count
    // of 0 gives just the opening and closing text, which is still valid JSON.
    std::string text = open;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each item but the first, so none trails at the end, which JSON
        // forbids.
        if (i) text += ',';
        text += item(i);
    }
    return text += close;
}

std::string CompletedDailys(int count) {
    return Items(R"({"monthDailyGames":{"completedDailys":[)", count, [](int i) { return std::to_string(i); }, "]}}");
}

// Year and month together number the items: i = 0 gives year 0, month 1 and i = 13 gives year 1,
// month 2, so no pair repeats and the month stays within 1 to 12.
std::string Trophies(int count) {
    return Items(R"({"allTrophies":[)", count,
                 [](int i) { return engine::Format(R"({"year":{0},"month":{1}})", i / 12, i % 12 + 1); }, "]}");
}

std::string UnknownMembers(int count) {
    return Items("{", count, [](int i) { return engine::Format(R"("unknown{0}":{0})", i); }, "}");
}

std::string Achievements(int count) {
    return Items(R"({"achievements":{)", count,
                 [](int i) { return engine::Format(R"("achievement_{0}":{"dateTime":"2024-05-01T12:00:00Z"})", i); }, "}}");
}

// The placements differ in orderID alone; the position is the same for each.
std::string Placements(int count) {
    return Items(R"({"currentGame":{"placedCells":[)", count,
                 [](int i) { return engine::Format(R"({"orderID":{0},"x":2.0,"y":4.0})", i); }, "]}}");
}

// The whole start-up load of such a file: read, parse, merge over the defaults, read the record.
void BM_LoadLargeSave(benchmark::State& state, std::string (*save)(int), int count) {
    engine::Log::SetMuted(true);
    std::string folder = (std::filesystem::temp_directory_path() / "equagrid-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a scratch folder");
        return;
    }
    const std::string path = folder + "/" + SaveFile::FileName;
    const std::string text = save(count);
    for (auto _ : state) {
        // The file is written anew before each load with the clock stopped, so every pass reads
        // the same bytes and the writing is not counted.
        state.PauseTiming();
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        // Closing flushes the buffered bytes; the load opens the file by its path and would
        // otherwise see it cut short.
        std::fclose(file);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveFile::Load(path));
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
    std::filesystem::remove_all(folder);
    engine::Log::SetMuted(false);
}
// The second argument only names the case in the report; those after it are passed to the function
// behind the state.
BENCHMARK_CAPTURE(BM_LoadLargeSave, completedDailys_64000, CompletedDailys, 64000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, trophies_32000, Trophies, 32000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, unknownMembers_48000, UnknownMembers, 48000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, achievements_48000, Achievements, 48000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, placements_200000, Placements, 200000)->Unit(benchmark::kMillisecond);
// Each kind just under the size a save file may have.
BENCHMARK_CAPTURE(BM_LoadLargeSave, completedDailys_1050000, CompletedDailys, 1050000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, trophies_310000, Trophies, 310000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, unknownMembers_360000, UnknownMembers, 360000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, achievements_145000, Achievements, 145000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLargeSave, placements_240000, Placements, 240000)->Unit(benchmark::kMillisecond);

}  // namespace
