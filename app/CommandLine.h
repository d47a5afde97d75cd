#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line is a stable interface that tests and tools rely on.
struct CommandLine {
    bool help = false;
    bool headless = false;
    // Commands on stdin, one JSON answer a line on stdout; headless.
    bool automation = false;
    // Save frame N (--frames, default 1) as a PNG and exit; headless unless --window is given.
    std::string screenshot;
    bool window = false;
    // Opens the board-shape editor in place of the menu.
    bool editor = false;
    std::optional<int> frames;
    double step = 1.0 / 60.0;
    // The headless canvas of --screenshot and --automation, in pixels.
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    std::string dataDir;
    // Empty: beside the executable, else the source tree's.
    std::string assetsDir;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
