/*
 * Runs the built game as a separate process and judges it by its exit code and its output. A
 * normal run must end with 0, and refused arguments with 2 and a message that names the flag. Most
 * tests go through RunGame; the automation test opens its own pipe, because it compares the
 * answers exactly and needs stdout without the log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/sdl/SdlImage.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace {

TEST(CommandLine, HelpListsTheFlags) {
    GameRun r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    // Each entry is searched for as plain text anywhere in the help, and the one not found is
    // printed with the failure.
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--step", "--automation", "--screenshot", "--window",
                             "--size WxH", "press PATH", "move PATH", "release", "--editor"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, HeadlessRunsTheFramesAndExitsCleanly) {
    ScratchFolder data;  // of its own: a game locks its data folder
    GameRun r = RunGame("--headless --frames 120 --data-dir " + data.path.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
    GameRun r = RunGame("--frames lots");
    EXPECT_EQ(r.exitCode, 2);
    // The message must quote the rejected word back, so the user sees which value was wrong.
    EXPECT_NE(r.output.find("--frames needs a whole number of frames, not 'lots'"), std::string::npos);
}

TEST(CommandLine, NumbersThatAreNoneAndEmptyFoldersAreRefused) {
    // "nan" and "inf" are texts that the standard number parsers accept, so a successful parse
    // isn't enough and the range must be checked too. Zero is outside the range as well. The '' in
    // the last three cases is shell quoting for an argument that is present but empty.
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --frames 1 --step nan", "--step needs seconds per frame between 0 and 1, not 'nan'"},
        {"--headless --frames 1 --step inf", "--step needs seconds per frame between 0 and 1, not 'inf'"},
        {"--headless --frames 1 --step 0", "--step needs seconds per frame between 0 and 1, not '0'"},
        {"--headless --frames 1 --data-dir ''", "--data-dir needs a folder, not an empty text"},
        {"--headless --frames 1 --assets ''", "--assets needs a folder, not an empty text"},
        {"--screenshot ''", "--screenshot needs a PNG file name, not an empty text"},
    };
    for (auto [args, message] : cases) {
        GameRun r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

TEST(CommandLine, SizeSetsTheHeadlessCanvasOfScreenshotsAndTheDriver) {
    ScratchFolder folder;
    // Both runs use this folder one after the other, which works because the first game has exited
    // before the second starts. The leading space lets the text be appended to other arguments.
    std::string data = " --data-dir " + folder.File("data");
    std::string shot = folder.File("shot.png"), driven = folder.File("driven.png");
    GameRun r = RunGame("--screenshot " + shot + " --size 300x500" + data);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The script has no quit: the end of the input must end the run, still with exit code 0.
    folder.Write("commands.txt", "screenshot " + driven + "\n");
    r = RunGame("--automation --size 720x1280" + data + " < " + folder.File("commands.txt"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The two sizes differ, so a canvas of one fixed size couldn't pass both checks.
    const std::pair<std::string, std::pair<int, int>> files[] = {{shot, {300, 500}}, {driven, {720, 1280}}};
    for (const auto& [file, size] : files) {
        engine::PixelImage image;
        ASSERT_TRUE(engine::LoadImageFile(file, image)) << file;
        EXPECT_EQ(std::make_pair(image.width, image.height), size) << file;
    }
}

TEST(CommandLine, AutomationAnswersEachCommandOnItsOwnLine) {
    std::string script = testing::TempDir() + "/equagrid-automation.txt";
    std::string shot = testing::TempDir() + "/equagrid-automation.png";
    // A picture left by an earlier run would make the check at the end pass even if this run wrote
    // none.
    std::remove(shot.c_str());
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The tap names an object that doesn't exist, to show that a failed command is answered with
    // an error and the script goes on. The "frames 9" after quit must get no answer, so six
    // commands give five lines.
    std::fprintf(f, "frames 3\ntree\ntap Startup/Nowhere\nscreenshot %s\nquit\nframes 9\n", shot.c_str());
    std::fclose(f);
    // Only the answers are on stdout; the log goes to stderr.
    ScratchFolder data;
    std::string command = std::string(EQUAGRID_BINARY) + " --automation --data-dir " + data.path.string() + " < " + script + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads until the game closes its end; closing the pipe earlier could cut the game off while
    // it is still writing.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose gives the wait status, which is 0 only for a normal exit with code 0.
    EXPECT_EQ(pclose(pipe), 0);
    // The tree lists the start-up scene's objects, which later scenes change: only its shape is fixed.
    size_t treeStart = output.find('\n') + 1, treeEnd = output.find('\n', treeStart);
    // The tree is the second answer, so it lies between the first and the second line break.
    std::string tree = output.substr(treeStart, treeEnd - treeStart);
    EXPECT_EQ(tree.rfind("{\"ok\":true,\"objects\":[", 0), 0u) << tree;
    EXPECT_NE(tree.find("\"path\":\"Startup/Init\""), std::string::npos) << tree;
    // With the tree's line cut out, four answers remain: frames, the failed tap, screenshot and
    // quit.
    EXPECT_EQ(output.substr(0, treeStart) + output.substr(treeEnd + 1),
              "{\"ok\":true}\n{\"ok\":false,\"error\":\"'Startup' has no object 'Nowhere'\"}\n{\"ok\":true}\n{\"ok\":true}\n");
    FILE* png = std::fopen(shot.c_str(), "rb");
    ASSERT_NE(png, nullptr) << "the screenshot was written";
    unsigned char magic[4] = {};
    EXPECT_EQ(std::fread(magic, 1, 4, png), 4u);
    std::fclose(png);
    // A PNG file starts with one non-letter byte followed by "PNG", so the P is at index 1.
    EXPECT_EQ(magic[1], 'P');
}

TEST(CommandLine, ScreenshotFlagsAreChecked) {
    // The sizes cover a zero side, a side above 8192, a missing height, a third number and a
    // negative width. The last two cases have valid sizes but no headless canvas to apply them to.
    const std::pair<const char*, const char*> cases[] = {
        {"--screenshot", "--screenshot needs a PNG file name"},
        {"--automation --window", "--automation takes its screenshots by command"},
        {"--headless --window", "--window and --headless exclude each other"},
        {"--screenshot x.png --frames 0", "--screenshot needs at least one frame"},
        {"--size 0x960 --automation", "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '0x960'"},
        {"--size 540x9000 --automation", "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '540x9000'"},
        {"--size 540 --automation", "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '540'"},
        {"--size 540x960x2 --automation", "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '540x960x2'"},
        {"--size -540x960 --automation", "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '-540x960'"},
        {"--size 540x960 --headless", "--size sets the headless canvas of --screenshot and --automation only"},
        {"--size 540x960 --window --screenshot x.png", "--size sets the headless canvas of --screenshot and --automation only"},
    };
    for (auto [args, message] : cases) {
        GameRun r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

}  // namespace
