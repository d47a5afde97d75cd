// Whole-board generation per shipped layout, as the game start runs it, with the log muted.
#include <benchmark/benchmark.h>

#include "board/BoardGenerator.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

const char* kAssets = EQUAGRID_SOURCE_DIR "/assets";

// Loaded on first use, which is already during the registration below, before main runs. The
// static keeps one copy for all runs.
const PuzzleData& Layouts() {
    static const PuzzleData all = PuzzleData::Load(kAssets);
    return all;
}

void GenerateLayout(benchmark::State& state) {
    engine::Log::SetMuted(true);
    static const OperatorTable operators = OperatorTable::Load(kAssets);
    // Holds just the chosen layout, which is why GenerateMap is asked for index 0 whatever the
    // range says.
    PuzzleData one{{Layouts().puzzles.at(state.range(0))}};
    int seed = 0;
    for (auto _ : state) {
        BoardGenerator board(one, operators, DifficultySettings{Difficulty::Normal, 40, 0}, 0);
        // Seeds count up from 0, so rounds differ from each other but a repeated run meets the
        // same boards.
        engine::Random::InitState(seed++);
        benchmark::DoNotOptimize(board.GenerateMap(0));
    }
}

// One run per shipped layout, however many the data holds.
BENCHMARK(GenerateLayout)
    ->Apply([](benchmark::internal::Benchmark* b) {
        // DenseRange includes both ends, hence the minus one.
        b->DenseRange(0, static_cast<int>(Layouts().puzzles.size()) - 1);
    })
    ->Unit(benchmark::kMicrosecond);

void FillQuizEquation(benchmark::State& state) {
    engine::Log::SetMuted(true);
    static const OperatorTable operators = OperatorTable::Load(kAssets);
    BoardGenerator filler(operators);
    int seed = 0;
    for (auto _ : state) {
        std::vector<BoardGenerator::Cell> cells(static_cast<size_t>(state.range(0)));
        // Puts the equals sign second to last: with 5 cells it is index 3, leaving one cell for
        // the result. The other cells stay as constructed for the filler.
        cells[cells.size() - 2].text.assign(1, '=');
        engine::Random::InitState(seed++);
        benchmark::DoNotOptimize(filler.GenerateMissingCells(cells));
    }
}

BENCHMARK(FillQuizEquation)->Arg(5)->Arg(7)->Arg(9);

}  // namespace
