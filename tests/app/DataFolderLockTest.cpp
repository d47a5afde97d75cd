/*
 * Starts one game that keeps running, then others on the same and on a different data folder, to
 * show that the lock belongs to the folder and ends with its holder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace {

// Whether some process holds the lock on the folder's lock file.
bool Locked(const ScratchFolder& folder) {
    // Opened without O_CREAT, so the probe never makes the file itself; until a game has created
    // it, the folder counts as not locked.
    const int fd = open(folder.File("equagrid.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes a taken lock fail at once instead of waiting. If the probe gets the lock, the
    // close below gives it up again.
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

}  // namespace

// The first game waits for commands on its standard input for as long as the test keeps it open.
TEST(DataFolderLock, ASecondGameOnTheSameDataFolderSaysSoAndExits) {
    ScratchFolder data, other;
    const std::string first = std::string(EQUAGRID_BINARY) + " --automation --data-dir " + data.path.string() + " >/dev/null 2>&1";
    FILE* running = popen(first.c_str(), "w");
    ASSERT_NE(running, nullptr);
    // Waits at most 1000 times 10 ms, about ten seconds.
    for (int i = 0; i < 1000 && !Locked(data); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Locked(data)) << "the first game did not take the data folder";

    GameRun second = RunGame("--headless --frames 5 --data-dir " + data.path.string());
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("another game is running on the data folder " + data.path.string()), std::string::npos)
        << second.output;
    GameRun elsewhere = RunGame("--headless --frames 5 --data-dir " + other.path.string());
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.output;

    std::fputs("quit\n", running);
    // pclose sends the buffered quit and waits for the exit, so the lock is free for the next run.
    EXPECT_EQ(pclose(running), 0);
    GameRun after = RunGame("--headless --frames 5 --data-dir " + data.path.string());
    EXPECT_EQ(after.exitCode, 0) << after.output;
}
