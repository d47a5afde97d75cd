/*
 * Exercises FileStorage on real files in scratch folders: writing through a temporary file,
 * bounded reading, cleaning up leftovers and setting a damaged file aside. Most tests compare the
 * folder's complete list of names as well as the file's text, so a stray temporary or a wrongly
 * deleted neighbour shows up. Failures are provoked with a file size limit, missing folders,
 * occupied names and special files, and are checked through the FileError that the call fills in.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/FileStorage.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

using engine::FileError;
using engine::FileStorage;

namespace {
// One mebibyte, far above the size of the texts here, so the bound matters just where a test picks
// its own or reads something that is not a regular file.
constexpr size_t Bound = 1 << 20;

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns a string. A failed read is recorded and the test goes on with whatever text holds.
std::string Read(const std::string& path) {
    std::string text;
    FileError error;
    EXPECT_TRUE(FileStorage::ReadAllText(path, Bound, text, error)) << error.message;
    return text;
}
}  // namespace

TEST(FileStorage, SafeWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    FileError error;
    EXPECT_FALSE(FileStorage::Exists(path));
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "a much longer first text", error)) << error.message;
    // The length of 7 is given because a string built from the literal alone would end at the zero
    // byte. The second text is also shorter than the first, so leftover bytes of the old content
    // would show.
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, std::string("short\0x", 7), error)) << error.message;
    EXPECT_TRUE(FileStorage::Exists(path));
    EXPECT_EQ(Read(path), std::string("short\0x", 7));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});
}

TEST(FileStorage, FailedWriteKeepsThePreviousFileAndSaysWhy) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    FileError error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "old", error));
    {
        // The limit of 2 bytes makes writing the 8 bytes of "new text" fail partway, as on a full
        // disk. It is confined to this block so that the later steps run without it.
        FileSizeLimit full(2);
        EXPECT_FALSE(FileStorage::WriteAllTextSafely(path, "new text", error));
    }
    // The message names the temporary file, since that is where the write failed. The old file was
    // never touched, and the partial temporary is gone again.
    EXPECT_NE(error.message.find("cannot write " + FileStorage::TemporaryPathFor(path)), std::string::npos) << error.message;
    EXPECT_EQ(error.code, std::errc::file_too_large);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});

    // A missing parent folder is reported and not created.
    EXPECT_FALSE(FileStorage::WriteAllTextSafely(folder.File("missing/data.json"), "x", error));
    EXPECT_NE(error.message.find("missing/data.json.tmp"), std::string::npos) << error.message;
    EXPECT_EQ(error.code, std::errc::no_such_file_or_directory);
}

// Whatever sits at the temporary name (a folder, a file left by a process with this id) is
// neither the write's to remove nor in its way.
TEST(FileStorage, SomethingAtTheTemporaryNameMakesTheWriteUseAnother) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    // A folder takes the first temporary name, and the file written next takes a later one, ending
    // in this process id and "-2". The write has to find a name that neither occupies.
    std::filesystem::create_directory(FileStorage::TemporaryPathFor(path));
    folder.Write("data.json.tmp-" + std::to_string(getpid()) + "-2", "someone's");
    FileError error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "new", error)) << error.message;
    // A second write meets the same obstacles, so finding a free name must work repeatedly and not
    // just once.
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "newer", error)) << error.message;
    EXPECT_EQ(Read(path), "newer");
    EXPECT_TRUE(std::filesystem::is_directory(FileStorage::TemporaryPathFor(path)));
    // The data file, the folder and the foreign file: both obstacles are still there and no
    // temporary was added.
    EXPECT_EQ(folder.Names().size(), 3u);
}

// A player who keeps the file elsewhere and links to it keeps every later write there.
TEST(FileStorage, AWriteGoesThroughASymbolicLinkToTheFileItNames) {
    ScratchFolder folder, elsewhere;
    const std::string path = folder.File("data.json");
    elsewhere.Write("real.json", "old");
    std::filesystem::create_symlink(elsewhere / "real.json", folder / "link.json");
    // The chain is data.json to link.json to real.json in the other folder. A relative target is
    // resolved from the folder that holds the link, not from the working directory.
    std::filesystem::create_symlink("link.json", path);  // relative, and a link to a link
    FileError error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "new", error)) << error.message;
    // Replacing the path itself would turn the link into a regular file and leave real.json with
    // the old text.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.json"));
    EXPECT_EQ(ScratchFolder::Read(elsewhere / "real.json"), "new");
    EXPECT_EQ(FileStorage::ResolveLinks(path), (elsewhere / "real.json").string());
    EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"real.json"});
    // The temporary name is derived from the resolved file, so it lies in the folder of the real
    // file and not beside the link.
    EXPECT_EQ(FileStorage::TemporaryPathFor(path), (elsewhere / "real.json").string() + ".tmp-" + std::to_string(getpid()));
}

TEST(FileStorage, ReadOfAMissingFileOrAFolderFails) {
    ScratchFolder folder;
    std::string text;
    FileError error;
    EXPECT_FALSE(FileStorage::ReadAllText(folder.File("none"), Bound, text, error));
    EXPECT_NE(error.message.find("none"), std::string::npos) << error.message;
    std::filesystem::create_directory(folder.File("dir"));
    // Cleared so that the message of the previous failure cannot satisfy the check below.
    error = {};
    EXPECT_FALSE(FileStorage::ReadAllText(folder.File("dir"), Bound, text, error));
    EXPECT_FALSE(error.message.empty());
}

// A FIFO would hold the read until a writer comes, a device would feed it without end.
TEST(FileStorage, ReadTakesOnlyARegularFileUpToTheBound) {
    ScratchFolder folder;
    ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
    // The link itself is harmless to look at. What counts is the kind of file it leads to, here a
    // device.
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    folder.Write("ten", "0123456789");
    std::string text;
    FileError error;
    for (const char* name : {"fifo", "zero"}) {
        error = {};
        EXPECT_FALSE(FileStorage::ReadAllText(folder.File(name), Bound, text, error)) << name;
        EXPECT_NE(error.message.find("is not a regular file"), std::string::npos) << error.message;
    }
    // The bound is inclusive: ten bytes pass with a bound of 10 and fail with 9. A file that is
    // too long gives an error, not a shortened text.
    EXPECT_TRUE(FileStorage::ReadAllText(folder.File("ten"), 10, text, error));
    EXPECT_EQ(text, "0123456789");
    EXPECT_FALSE(FileStorage::ReadAllText(folder.File("ten"), 9, text, error));
    EXPECT_NE(error.message.find("more than 9 bytes"), std::string::npos) << error.message;
}

TEST(FileStorage, LeftoverTemporariesAreRemovedAndNothingElse) {
    ScratchFolder folder, elsewhere;
    const std::string path = folder.File("data.json");
    FileError error;
    // With no data file and no leftovers the result is just an empty list.
    EXPECT_TRUE(FileStorage::RemoveLeftoverTemporaries(path, error).empty());
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "whole", error));
    // Both forms of temporary name count as leftovers, ".tmp-" with a number and the same with a
    // further "-2". The next entries each miss in one way: no hyphen after "tmp", another file's
    // name in front, or a folder instead of a file.
    folder.Write("data.json.tmp-4242", "half");
    folder.Write("data.json.tmp-77-2", "half");
    folder.Write("data.json.tmpfile", "not one");
    folder.Write("other.json.tmp-4242", "not one");
    std::filesystem::create_directory(folder / "data.json.tmp-99");
    std::vector<std::string> removed = FileStorage::RemoveLeftoverTemporaries(path, error);
    // A directory listing has no guaranteed order, so both lists are sorted before the comparison.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{path + ".tmp-4242", path + ".tmp-77-2"}));
    EXPECT_TRUE(error.message.empty()) << error.message;
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data.json", "data.json.tmp-99", "data.json.tmpfile", "other.json.tmp-4242"}));
    EXPECT_EQ(Read(path), "whole");

    // Through a link the leftovers lie beside the file it names.
    std::filesystem::create_symlink(elsewhere / "real.json", folder / "linked.json");
    // The link above was made while its target did not exist yet, which a symbolic link allows.
    elsewhere.Write("real.json", "whole");
    elsewhere.Write("real.json.tmp-5", "half");
    EXPECT_EQ(FileStorage::RemoveLeftoverTemporaries(folder.File("linked.json"), error),
              std::vector<std::string>{(elsewhere / "real.json.tmp-5").string()});
}

TEST(FileStorage, MoveAsideKeepsTheFileUnderATimestampedName) {
    ScratchFolder folder;
    const std::string path = folder.File("data.json");
    std::string first, second;
    FileError error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "damaged 1", error));
    ASSERT_TRUE(FileStorage::MoveAsideAsCorrupt(path, first, error)) << error.message;
    // Both moves usually fall within the same second and so get the same time stamp. The second
    // must then take another name and not overwrite the first damaged file.
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, "damaged 2", error));
    ASSERT_TRUE(FileStorage::MoveAsideAsCorrupt(path, second, error)) << error.message;
    EXPECT_FALSE(FileStorage::Exists(path));
    EXPECT_NE(first, second);
    // "<path>.corrupt-yyyyMMddTHHmmssZ", a "-n" appended when that name is taken.
    const auto stampedName = [&](const std::string& moved) {
        const std::string prefix = path + ".corrupt-";
        // Checks the length first, so that the 16 characters of the stamp exist before they are
        // cut out and indexed.
        if (!moved.starts_with(prefix) || moved.size() < prefix.size() + 16) return false;
        const std::string stamp = moved.substr(prefix.size(), 16);
        for (size_t i = 0; i < 16; ++i) {
            const bool digit = std::isdigit(static_cast<unsigned char>(stamp[i]));
            // Position 8 must be T, position 15 must be Z, and the other fourteen must be digits:
            // eight for the date and six for the time.
            if (i == 8 ? stamp[i] != 'T' : i == 15 ? stamp[i] != 'Z' : !digit) return false;
        }
        const std::string rest = moved.substr(prefix.size() + 16);
        return rest.empty() || (rest.size() > 1 && rest[0] == '-' && std::isdigit(static_cast<unsigned char>(rest[1])));
    };
    EXPECT_TRUE(stampedName(first)) << first;
    EXPECT_TRUE(stampedName(second)) << second;
    EXPECT_EQ(Read(first), "damaged 1");
    EXPECT_EQ(Read(second), "damaged 2");
    // The file has already been moved, so there is nothing left to set aside and the call reports
    // failure.
    EXPECT_FALSE(FileStorage::MoveAsideAsCorrupt(path, first, error));
}
