#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line is a stable interface that tests and tools rely on.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    double step = 1.0 / 60.0;
    std::string dataDir;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
