#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/SaveFile.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// A record after about a year of play: a saved game, a month of dailies, trophies, achievements.
PlayerData PlayedRecord() {
    PlayerData r;
    r.playerName = "Guest-7QK2Z";
    r.currentGame = std::make_shared<PlayerData::CurrentGame>();
    for (int i = 1; i <= 40; ++i) r.currentGame->placedCells.push_back({i, 2.0f * (i % 9), 2.0f * (i / 9)});
    for (int d = 1; d <= 28; ++d) r.monthDailyGames.completedDailys.push_back(d);
    for (int m = 1; m <= 12; ++m) r.allTrophies.emplace_back(2024, m);
    for (int a = 0; a < 30; ++a) r.achievements["achievement_" + std::to_string(a)] = engine::DateTime::Now();
    return r;
}

void BM_RecordToText(benchmark::State& state) {
    const PlayerData record = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJsonText());
}
BENCHMARK(BM_RecordToText);

void BM_TextToRecordWithMerge(benchmark::State& state) {
    engine::Log::SetMuted(true);  // reading logs the saved game's stage
    const std::string text = PlayedRecord().ToJsonText();
    std::string error;
    for (auto _ : state) {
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

}  // namespace
