#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

namespace {

TEST(CommandLine, HelpListsTheFlags) {
    GameRun r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--step"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, HeadlessRunsTheFramesAndExitsCleanly) {
    std::string dir = testing::TempDir() + "/equagrid-cli";
    GameRun r = RunGame("--headless --frames 120 --data-dir " + dir);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
    GameRun r = RunGame("--frames lots");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames needs a whole number of frames, not 'lots'"), std::string::npos);
}

}  // namespace
