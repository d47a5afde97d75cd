#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>

#include "engine/FileStorage.h"
#include "support/ScratchFolder.h"

using engine::FileStorage;

namespace {
std::string Read(const std::string& path) {
    std::string text, error;
    EXPECT_TRUE(FileStorage::ReadAllText(path, text, error)) << error;
    return text;
}
}  // namespace

TEST(FileStorage, SafeWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    std::string error;
    EXPECT_FALSE(FileStorage::Exists(path));
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "a much longer first text", error)) << error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, std::string("short\0x", 7), error)) << error;
    EXPECT_TRUE(FileStorage::Exists(path));
    EXPECT_EQ(Read(path), std::string("short\0x", 7));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});
}

TEST(FileStorage, FailedWriteKeepsThePreviousFileAndSaysWhy) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    std::string error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "old", error));
    // A folder where the temporary file would go makes the write fail even for root.
    std::filesystem::create_directory(FileStorage::TemporaryPathFor(path));
    EXPECT_FALSE(FileStorage::WriteAllTextSafely(path, "new", error));
    EXPECT_NE(error.find(FileStorage::TemporaryPathFor(path)), std::string::npos) << error;
    EXPECT_EQ(Read(path), "old");

    EXPECT_FALSE(FileStorage::WriteAllTextSafely(folder.File("missing/data.json"), "x", error));
    EXPECT_NE(error.find("missing/data.json.tmp"), std::string::npos) << error;
}

TEST(FileStorage, ReadOfAMissingFileOrAFolderFails) {
    ScratchFolder folder;
    std::string text, error;
    EXPECT_FALSE(FileStorage::ReadAllText(folder.File("none"), text, error));
    EXPECT_NE(error.find("none"), std::string::npos) << error;
    std::filesystem::create_directory(folder.File("dir"));
    error.clear();
    EXPECT_FALSE(FileStorage::ReadAllText(folder.File("dir"), text, error));
    EXPECT_FALSE(error.empty());
}

TEST(FileStorage, LeftoverTemporaryIsRemoved) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    std::string error;
    EXPECT_FALSE(FileStorage::RemoveLeftoverTemporary(path, error));
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "whole", error));
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(FileStorage::TemporaryPathFor(path), "half", error));
    EXPECT_TRUE(FileStorage::RemoveLeftoverTemporary(path, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});
    EXPECT_EQ(Read(path), "whole");
}

TEST(FileStorage, MoveAsideKeepsTheFileUnderATimestampedName) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    std::string error, first, second;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "damaged 1", error));
    ASSERT_TRUE(FileStorage::MoveAsideAsCorrupt(path, first, error)) << error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "damaged 2", error));
    ASSERT_TRUE(FileStorage::MoveAsideAsCorrupt(path, second, error)) << error;
    EXPECT_FALSE(FileStorage::Exists(path));
    EXPECT_NE(first, second);
    // "<path>.corrupt-yyyyMMddTHHmmssZ", a "-n" appended when that name is taken.
    const auto stampedName = [&](const std::string& moved) {
        const std::string prefix = path + ".corrupt-";
        if (!moved.starts_with(prefix) || moved.size() < prefix.size() + 16) return false;
        const std::string stamp = moved.substr(prefix.size(), 16);
        for (size_t i = 0; i < 16; ++i) {
            const bool digit = std::isdigit(static_cast<unsigned char>(stamp[i]));
            if (i == 8 ? stamp[i] != 'T' : i == 15 ? stamp[i] != 'Z' : !digit) return false;
        }
        const std::string rest = moved.substr(prefix.size() + 16);
        return rest.empty() || (rest.size() > 1 && rest[0] == '-' && std::isdigit(static_cast<unsigned char>(rest[1])));
    };
    EXPECT_TRUE(stampedName(first)) << first;
    EXPECT_TRUE(stampedName(second)) << second;
    EXPECT_EQ(Read(first), "damaged 1");
    EXPECT_EQ(Read(second), "damaged 2");
    EXPECT_FALSE(FileStorage::MoveAsideAsCorrupt(path, first, error));
}
