#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// Runs one of the built programs with arguments and collects its exit code and output.
struct GameRun {
    int exitCode;
    std::string output;
};

inline GameRun RunProgram(const std::string& program, const std::string& arguments) {
    std::string command = program + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline GameRun RunGame(const std::string& arguments) { return RunProgram(EQUAGRID_BINARY, arguments); }
