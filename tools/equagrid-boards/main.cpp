// equagrid-boards: generates many boards per layout and reports how the generator fares on each,
// so a layout is measured before it ships.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BoardSolver.h"
#include "board/EquationEvaluator.h"
#include "core/DataError.h"
#include "core/HidingSeed.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

struct Options {
    int layout = -1;  // -1: all
    int seeds = 1000;
    Difficulty difficulty = Difficulty::Normal;
    bool print = false;
    int printSeed = 0;
    bool json = false;
    std::string assets = EQUAGRID_SOURCE_DIR "/assets";
    std::optional<int> hidingSeed;  // the game's own (gamestate.json) unless given
};

struct LayoutStats {
    int layout = 0;
    int side = 0;
    int boards = 0;
    std::vector<double> micros;
    // Indexed by refill count, with 0 for boards that needed none; the extra element makes the
    // limit itself a valid index.
    std::vector<int> refillHistogram = std::vector<int>(BoardGenerator::repeatCountLimit + 1, 0);
    // Failed generations by their kind: an equation out of attempts, or a fill still invalid after
    // the last refill.
    int loopCapFailed = 0, refillsFailed = 0;
    int refilled = 0, invalid = 0, ambiguous = 0, unknown = 0;
    // Summed over successful boards only, so the mean is taken over those and not over boards.
    long hidden = 0;

    int Failed() const { return loopCapFailed + refillsFailed; }

    // A fraction from 0 to 1 of all boards tried, failed ones included; 0 when there are none.
    double Share(int n) const { return boards ? static_cast<double>(n) / boards : 0.0; }
    // Picks a measured value without interpolating. With 1000 samples, 0.5 gives index 500, and
    // 1.0 gives 1000, which is clamped to 999, the maximum.
    double Percentile(double p) const {
        if (micros.empty()) return 0;
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
        return sorted[index];
    }
};

// Never returns, which callers rely on: they go on as if the value they checked were good. Code 0,
// used for --help, prints to stdout; any other code prints to stderr. An empty reason leaves out
// the first line.
[[noreturn]] void Usage(const char* why, int code = 2) {
    std::fprintf(code ? stderr : stdout,
                 "%s%susage: equagrid-boards [--layout N|all] [--seeds K] [--difficulty Easy|Normal|Hard|Insane]\n"
                 "                       [--print SEED] [--json] [--assets DIR] [--hiding-seed S]\n"
                 "Generates K boards (map seeds 0 to K-1) per layout and prints one row per layout; --print shows\n"
                 "one board with its hidden spots in brackets instead. The hiding seed is the game's own unless\n"
                 "--hiding-seed gives another.\n",
                 why, *why ? "\n" : "");
    std::exit(code);
}

int ParseInt(const char* text, const char* what) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end on the x and is
    // refused. Empty text has to be tested separately, because there end already points at the
    // terminator.
    if (!*text || *end) Usage((std::string("not a number for ") + what + ": " + text).c_str());
    return static_cast<int>(v);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it as an option of its own. Call it
        // once per option.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) Usage(("missing value after " + arg).c_str());
            return argv[++i];
        };
        if (arg == "--help") {
            Usage("", 0);
        } else if (arg == "--layout") {
            std::string v = value();
            o.layout = v == "all" ? -1 : ParseInt(v.c_str(), "--layout");
            // -1 stands for all layouts inside the program, so a typed -1 is refused here rather
            // than taken as all. The upper bound has to wait until main has loaded the puzzles.
            if (v != "all" && o.layout < 0) Usage("--layout takes an index from 0 or all");
        } else if (arg == "--seeds") {
            o.seeds = ParseInt(value(), "--seeds");
        } else if (arg == "--difficulty") {
            auto d = ParseDifficulty(value());
            if (!d) Usage("unknown difficulty");
            o.difficulty = *d;
        } else if (arg == "--print") {
            o.print = true;
            o.printSeed = ParseInt(value(), "--print");
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--assets") {
            o.assets = value();
        } else if (arg == "--hiding-seed") {
            o.hidingSeed = ParseInt(value(), "--hiding-seed");
        } else {
            Usage(("unknown argument " + arg).c_str());
        }
    }
    if (o.seeds < 1) Usage("--seeds must be at least 1");
    return o;
}

// Loaded once in main and passed by const reference, so that every board is built from the same
// tables.
struct Data {
    PuzzleData puzzles;
    OperatorTable operators;
    DifficultySettings settings;
};

BoardGenerator NewBoard(const Data& data, int layout, int seed, int hidingSeed) {
    // Seeds the shared random generator before the board exists, so whatever the board draws
    // follows from the seed. This is how --print can show the same board that Measure counted for
    // that seed, given the same layout, difficulty and hiding seed.
    engine::Random::InitState(seed);
    BoardGenerator board(data.puzzles, data.operators, data.settings, hidingSeed);
    board.currentMapIndex = layout;
    return board;
}

bool AllEquationsHold(BoardGenerator& board) {
    for (const auto& equation : board.GetEquationsList())
        if (EquationEvaluator::Evaluate(board.EquationText(equation)).outcome != EvaluationOutcome::Holds) return false;
    return true;
}

// Runs seeds 0 to seeds - 1 on a fresh board each time, so no state carries over from one to the
// next. hidingSeed must hold a value by now; main fills it in when the option is absent.
LayoutStats Measure(const Data& data, int layout, const Options& o) {
    LayoutStats s;
    s.layout = layout;
    s.side = data.puzzles.puzzles[layout].Side();
    for (int seed = 0; seed < o.seeds; ++seed) {
        BoardGenerator board = NewBoard(data, layout, seed, *o.hidingSeed);
        // The clock covers GenerateMap alone, not the construction of the board or the checks and
        // the solver after it.
        auto start = std::chrono::steady_clock::now();
        bool ok = board.GenerateMap(layout);
        auto end = std::chrono::steady_clock::now();
        s.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++s.boards;
        // A failed board stays in the board count and the timings but skips the histogram, the
        // hidden count and the solver.
        if (!ok) {
            ++(board.GetFailure() == BoardGenerator::Failure::LoopCapReached ? s.loopCapFailed : s.refillsFailed);
            continue;
        }
        ++s.refillHistogram[board.RepeatCount()];
        if (board.RepeatCount() > 0) ++s.refilled;
        // Evaluates the finished cells again instead of relying on the generator's own success
        // result.
        if (!AllEquationsHold(board)) ++s.invalid;
        s.hidden += static_cast<long>(board.HiddenCells().size());
        BoardSolver::Verdict verdict = BoardSolver::Solve(board);
        if (verdict == BoardSolver::Verdict::Ambiguous) ++s.ambiguous;
        if (verdict == BoardSolver::Verdict::Unknown) ++s.unknown;
    }
    return s;
}

// Leaves out index 0, the boards without refills. Counts of 990, 6, 2, 1, 1 for 0 to 4 refills and
// none above give "1:6 2:2 3:1 4-7:1 8-15:0 16-25:0".
std::string HistogramText(const std::vector<int>& histogram) {
    // Buckets of the refill count: 1, 2, 3, 4-7, 8-15, 16-25.
    const int bounds[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 7}, {8, 15}, {16, BoardGenerator::repeatCountLimit}};
    std::string out;
    for (auto [lo, hi] : bounds) {
        int n = 0;
        for (int k = lo; k <= hi; ++k) n += histogram[k];
        if (!out.empty()) out += ' ';
        out += std::to_string(lo);
        if (lo != hi) out += '-' + std::to_string(hi);
        out += ':' + std::to_string(n);
    }
    return out;
}

void PrintTable(const std::vector<LayoutStats>& all) {
    std::printf("%-6s %-5s %-6s %9s %9s %9s %7s %-40s %8s %8s %7s %7s %7s %7s\n", "layout", "side", "boards",
                "median_us", "p99_us", "max_us", "refill", "refill histogram", "cap_fail", "fill_fail", "invalid",
                "hidden", "ambig", "unknown");
    double loopCapSum = 0, refillsSum = 0;
    for (const LayoutStats& s : all) {
        // The hidden mean is over successful boards, while the percentages are over all boards; a
        // layout where every board failed shows 0.
        int succeeded = s.boards - s.Failed();
        std::printf("%-6d %-5d %-6d %9.1f %9.1f %9.1f %6.2f%% %-40s %7.2f%% %8.2f%% %6.2f%% %7.2f %6.2f%% %6.2f%%\n",
                    s.layout, s.side, s.boards, s.Percentile(0.5), s.Percentile(0.99), s.Percentile(1.0),
                    100 * s.Share(s.refilled), HistogramText(s.refillHistogram).c_str(), 100 * s.Share(s.loopCapFailed),
                    100 * s.Share(s.refillsFailed), 100 * s.Share(s.invalid),
                    succeeded ? double(s.hidden) / succeeded : 0.0, 100 * s.Share(s.ambiguous), 100 * s.Share(s.unknown));
        loopCapSum += s.Share(s.loopCapFailed);
        refillsSum += s.Share(s.refillsFailed);
    }
    // Each layout weighs the same in the mean. An empty list divides by 1 and prints zeros.
    double layouts = all.empty() ? 1.0 : static_cast<double>(all.size());
    std::printf("mean failed share: %.3f%% (cap_fail: an equation out of attempts %.3f%%, fill_fail: still invalid "
                "after the last refill %.3f%%)\n",
                100 * (loopCapSum + refillsSum) / layouts, 100 * loopCapSum / layouts, 100 * refillsSum / layouts);
}

// Shares stay fractions here, so 0.025 is what the table prints as 2.50%. The histogram is written
// in full, one element per refill count from 0, not in buckets.
void PrintJson(const std::vector<LayoutStats>& all) {
    nlohmann::json layouts = nlohmann::json::array();
    for (const LayoutStats& s : all) {
        int succeeded = s.boards - s.Failed();
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        layouts.push_back({{"layout", s.layout},
                           {"side", s.side},
                           {"boards", s.boards},
                           {"median_us", s.Percentile(0.5)},
                           {"p99_us", s.Percentile(0.99)},
                           {"max_us", s.Percentile(1.0)},
                           {"refill_share", s.Share(s.refilled)},
                           {"refill_histogram", s.refillHistogram},
                           {"failed_share", s.Share(s.Failed())},
                           {"loop_cap_failed_share", s.Share(s.loopCapFailed)},
                           {"refills_failed_share", s.Share(s.refillsFailed)},
                           {"invalid_share", s.Share(s.invalid)},
                           {"hidden_mean", succeeded ? double(s.hidden) / succeeded : 0.0},
                           {"ambiguous_share", s.Share(s.ambiguous)},
                           {"unknown_share", s.Share(s.unknown)}});
    }
    std::cout << nlohmann::json{{"layouts", layouts}}.dump(2) << "\n";
}

void PrintBoard(const Data& data, int layout, const Options& o) {
    // Uses printSeed where Measure uses its loop counter; the number of seeds plays no part here.
    BoardGenerator board = NewBoard(data, layout, o.printSeed, *o.hidingSeed);
    // A failed generation is still printed, marked in the heading, so its cells can be looked at.
    bool ok = board.GenerateMap(layout);
    int side = board.CurrentMatrixCount();
    std::printf("layout %d, seed %d, %s, refills %d%s\n", layout, o.printSeed, DifficultyName(o.difficulty),
                board.RepeatCount(), ok ? "" : ", generation FAILED");
    // x runs down the rows and y along each line.
    for (int x = 0; x < side; ++x) {
        std::string line;
        for (int y = 0; y < side; ++y) {
            BoardGenerator::Cell* cell = board.FindCell({static_cast<float>(x), static_cast<float>(y)});
            // A dot marks a position without a cell and an underscore a cell whose text is empty,
            // so the two can be told apart.
            std::string text = !cell ? "." : cell->isMarkedAsHiddenSpot ? "[" + cell->text + "]" : cell->text;
            if (text.empty()) text = "_";
            // Pads on the left to five characters, so "[12]" gets one space; the test keeps the
            // unsigned subtraction from wrapping on longer text, which is printed whole.
            line += std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text;
        }
        std::printf("%s\n", line.c_str());
    }
    std::string tiles;
    for (const auto& h : board.HiddenCells()) tiles += ' ' + std::to_string(h.creationOrder) + ':' + std::to_string(h.number);
    std::printf("hidden (creation order:number):%s\n", tiles.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options o = ParseOptions(argc, argv);
    // Muted before loading and generating, so engine log messages do not mix with the table or the
    // JSON.
    engine::Log::SetMuted(true);
    try {
        std::vector<DifficultySettings> difficulties = LoadDifficulties(o.assets);
        auto settings = std::find_if(difficulties.begin(), difficulties.end(),
                                     [&](const DifficultySettings& d) { return d.difficulty == o.difficulty; });
        Data data{PuzzleData::Load(o.assets), OperatorTable::Load(o.assets), *settings};
        // Read from the assets only when the option is absent; after this line hidingSeed has a
        // value, which Measure and PrintBoard rely on.
        if (!o.hidingSeed) o.hidingSeed = LoadHidingSeed(o.assets);
        int count = static_cast<int>(data.puzzles.puzzles.size());
        if (o.layout >= count) Usage("no such layout");
        std::vector<int> layouts;
        // A negative layout selects every index, any other just its own.
        for (int i = 0; i < count; ++i)
            if (o.layout < 0 || o.layout == i) layouts.push_back(i);
        // Printing replaces measuring: one board per selected layout, and --json has no effect.
        if (o.print) {
            for (int layout : layouts) PrintBoard(data, layout, o);
            return 0;
        }
        std::vector<LayoutStats> all;
        for (int layout : layouts) all.push_back(Measure(data, layout, o));
        if (o.json)
            PrintJson(all);
        else
            PrintTable(all);
    } catch (const DataError& e) {
        // Data that can't be loaded exits with 1, apart from the 2 for wrong arguments.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
