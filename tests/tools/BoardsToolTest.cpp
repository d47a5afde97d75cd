/*
 * Runs the boards tool as a separate program on a scratch assets folder, then generates the same
 * seeds in this process and compares the shares of failed boards. The tool's JSON is parsed first;
 * the local loop supplies the expected counts, split by the generator's own failure kind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "board/BoardGenerator.h"
#include "engine/Random.h"
#include "support/MutedLog.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace {

const std::filesystem::path kAssets = EQUAGRID_SOURCE_DIR "/assets";

TEST(BoardsTool, ReportsTheShareOfEachKindOfFailedGeneration) {
    // The full 5 x 5 lattice fails both ways now and then: an equation runs out of attempts, or the
    // fill still does not validate after the last refill.
    ScratchFolder assets;
    assets.Write("data/puzzles.json",
                 R"({"puzzles": [{"ID": 1, "matrixCount": 3, "cells": ["#####", "#.#.#", "#####", "#.#.#", "#####"]}]})");
    for (const char* file : {"operators.json", "difficulties.json"})
        std::filesystem::copy_file(kAssets / "data" / file, assets / ("data/" + std::string(file)));
    const int seeds = 300;
    GameRun run = RunProgram(EQUAGRID_BOARDS_TOOL, "--assets " + assets.path.string() + " --seeds " +
                                                       std::to_string(seeds) + " --hiding-seed 0 --json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json layout = nlohmann::json::parse(run.output).at("layouts").at(0);

    // The same boards generated here, counted by kind.
    MutedLog muted;
    PuzzleData puzzles = PuzzleData::Load(assets.path);
    OperatorTable operators = OperatorTable::Load(assets.path);
    DifficultySettings normal;
    for (const DifficultySettings& settings : LoadDifficulties(assets.path))
        if (settings.difficulty == Difficulty::Normal) normal = settings;
    int loopCap = 0, refills = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        // Reseeded for each board, so a board depends on its own seed and not on how many draws
        // the boards before it took.
        engine::Random::InitState(seed);
        BoardGenerator board(puzzles, operators, normal, 0);
        if (board.GenerateMap(0)) continue;
        // Only failed boards get here; a failure other than LoopCapReached counts as one of the
        // refills.
        ++(board.GetFailure() == BoardGenerator::Failure::LoopCapReached ? loopCap : refills);
    }
    // Without a failure of each kind, the comparisons below could pass as 0 against 0.
    ASSERT_GT(loopCap, 0);
    ASSERT_GT(refills, 0);
    // The shares are of all seeds, not of the failures: 6 failed boards in 300 give 0.02.
    EXPECT_DOUBLE_EQ(layout.at("loop_cap_failed_share").get<double>(), static_cast<double>(loopCap) / seeds);
    EXPECT_DOUBLE_EQ(layout.at("refills_failed_share").get<double>(), static_cast<double>(refills) / seeds);
    EXPECT_DOUBLE_EQ(layout.at("failed_share").get<double>(), static_cast<double>(loopCap + refills) / seeds);
}

}  // namespace
