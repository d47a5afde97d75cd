/*
 * Checks that a FolderLock excludes a second holder, ends with its object and tells a taken lock
 * from one that cannot be made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/FolderLock.h"
#include "support/ScratchFolder.h"

using engine::FolderLock;

TEST(FolderLock, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
    ScratchFolder folder;
    // Held by pointer so that the test can end this lock midway while the second object lives on.
    auto first = std::make_unique<FolderLock>(folder.path.string());
    EXPECT_EQ(first->state(), FolderLock::State::Held) << first->error();
    // The lock also excludes another object in the same process.
    FolderLock second(folder.path.string());
    EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
    EXPECT_NE(second.error().find(folder.File(FolderLock::FileName)), std::string::npos) << second.error();
    // Destroying the holder frees the folder. The second object was refused and does not stand in
    // the way.
    first.reset();
    FolderLock third(folder.path.string());
    EXPECT_EQ(third.state(), FolderLock::State::Held) << third.error();
}

TEST(FolderLock, AFolderThatIsAFileGivesNoLockAndSaysWhy) {
    ScratchFolder folder;
    folder.Write("plain", "x");
    FolderLock lock(folder.File("plain"));
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_NE(lock.error().find("Not a directory"), std::string::npos) << lock.error();
}
