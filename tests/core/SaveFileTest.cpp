/*
 * Drives SaveFile against real files in scratch folders and checks both what ends up on disk and
 * what gets logged. The common path is to put some text at the save path, call Load, compare the
 * record through ToJsonText or a single field, then Save and read the file back. Load is expected
 * to return a usable record even for a file it cannot read, which it moves aside so that the next
 * Save has a free path. The later tests disturb the writing itself, with a size limit, a leftover
 * temporary file and a child process killed in mid-save.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/SaveFile.h"
#include "engine/FileStorage.h"
#include "engine/Random.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/ScopedTimeZone.h"

using engine::FileStorage;

namespace {

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper but not the
// calling test, which then goes on with whatever is at the path.
void WriteFile(const std::string& path, const std::string& text) {
    engine::FileError error;
    ASSERT_TRUE(FileStorage::WriteAllTextSafely(path, text, error)) << error.message;
}

std::string ReadFile(const std::string& path) {
    std::string text;
    engine::FileError error;
    EXPECT_TRUE(FileStorage::ReadAllText(path, SaveFile::MaxFileBytes, text, error)) << error.message;
    return text;
}

std::vector<std::string> CorruptCopies(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : folder.Names())
        if (name.starts_with("PlayerData.json.corrupt-")) names.push_back(name);
    return names;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// A scratch folder with the save file's path in it.
class SaveFileTest : public testing::Test {
protected:
    ScratchFolder folder;
    // Built from folder, so it has to be declared after it: members are initialised in declaration
    // order.
    const std::string path = folder.File(SaveFile::FileName);
};

TEST_F(SaveFileTest, FirstStartCreatesDefaultsWithAGuestNameAndWritesThem) {
    LogCapture log;
    // Starts out true so that the check below proves Load writes false instead of leaving the flag
    // alone.
    bool merged = true;
    PlayerData record = SaveFile::Load(path, &merged);
    EXPECT_FALSE(merged);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"[Data Storage] Creating new data at path: " + path});
    EXPECT_EQ(record.ToJsonText(), PlayerData().ToJsonText());

    ASSERT_TRUE(SaveFile::GiveGeneratedNameIfMissing(record));
    const std::string& name = *record.playerName;
    // The 11 characters are the 6 of "Guest-" plus 5 that are capitals or digits.
    EXPECT_TRUE(name.size() == 11 && name.starts_with("Guest-") &&
                std::all_of(name.begin() + 6, name.end(), [](char c) { return std::isupper(c) || std::isdigit(c); }))
        << name;
    EXPECT_TRUE(record.isPlayerNameGenerated);
    ASSERT_TRUE(SaveFile::Save(path, record));
    EXPECT_EQ(log.Messages().back(), "[Data Storage] Saved");
    EXPECT_TRUE(SaveFile::Exists(path));
    EXPECT_EQ(ReadFile(path), record.ToJsonText());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{SaveFile::FileName});
}

TEST(SaveFile, GuestNameOnlyWhileTheNameIsGeneratedAndEmpty) {
    struct Case {
        bool generated;
        std::optional<std::string> name;
        bool due;
    };
    for (const Case& c : {Case{true, std::nullopt, true}, Case{true, "", true}, Case{true, "Bob", false},
                          Case{false, std::nullopt, false}, Case{false, "", false}}) {
        PlayerData record;
        record.isPlayerNameGenerated = c.generated;
        record.playerName = c.name;
        // The result tells whether a name was given; when it was not, the optional must come back
        // unchanged, so an empty string must not turn into nullopt or the other way round.
        EXPECT_EQ(SaveFile::GiveGeneratedNameIfMissing(record), c.due);
        if (c.due) EXPECT_EQ(record.playerName->size(), 11u);
        else EXPECT_EQ(record.playerName, c.name);
    }
}

TEST_F(SaveFileTest, LoadLogsDefaultsThenFileThenLoadedAndSaysItMergedAFile) {
    const std::string fileText = R"({"isSound":false,"playerName":"Ann","extra":[1]})";
    WriteFile(path, fileText);
    LogCapture log;
    bool merged = false;
    PlayerData record = SaveFile::Load(path, &merged);
    EXPECT_TRUE(merged);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{PlayerData().ToJsonText(), fileText, "[Data Storage] Loaded"}));
    EXPECT_FALSE(record.isSound);
    EXPECT_EQ(record.playerName, "Ann");
    EXPECT_FALSE(SaveFile::GiveGeneratedNameIfMissing(record));
    EXPECT_EQ(ReadFile(path), fileText);  // loading never writes
}

TEST_F(SaveFileTest, LoadMergesTheFileOverTheDefaults) {
    // POSIX zone strings count westward, so "UTC-3" is three hours ahead of UTC. That makes
    // 12:00+01:00, which is 11:00 UTC, come back as 14:00+03:00 below.
    ScopedTimeZone zone("UTC-3");
    struct Case {
        const char* file;
        const char* resaved;  // a part of the text the loaded record writes
    };
    // Objects merge field by field and a null currency leaves the default one in place, so a file
    // with just Coins 50 still gets Hints 0. Collections differ: completedDailys [3,3,5] becomes
    // [3,5] and trophies count as equal whatever their key order, while placedCells keeps both
    // identical entries. A difficulty that is not known, such as Mythic, is passed over without
    // losing the isTimer that follows it.
    const Case cases[] = {
        {"{}", R"("playerName":null,)"},
        {R"({"currency":{"Coins":50}})", R"("currency":{"Coins":50,"Hints":0},)"},
        {R"({"currency":null})", R"("currency":{"Coins":0,"Hints":0},)"},
        {R"({"allStatistics":{"Hard":{"gamesWon":4}}})",
         R"("Normal":{"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0},)"
         R"("Hard":{"gamesStarted":0,"gamesWon":4,"isBestTimeSet":false,"bestTime":0,"totalTime":0},"Insane":)"},
        {R"({"monthDailyGames":{"year":2024,"month":2,"completedDailys":[3,3,5]}})",
         R"("monthDailyGames":{"year":2024,"month":2,"isEarned":false,"completedDailys":[3,5]},)"},
        {R"({"allTrophies":[{"year":2024,"month":1},{"month":1,"year":2024},{"year":2024,"month":2}]})",
         R"("allTrophies":[{"year":2024,"month":1},{"year":2024,"month":2}],)"},
        {R"({"currentGame":{"placedCells":[{"orderID":1,"x":2,"y":4},{"orderID":1,"x":2,"y":4}]}})",
         R"("placedCells":[{"orderID":1,"x":2.0,"y":4.0},{"orderID":1,"x":2.0,"y":4.0}],)"},
        {R"({"currentGame":null})", R"("currentGame":null,)"},
        {R"({"lastLoginDate":{"dateTime":"0001-01-01T00:00:00"}})", R"("lastLoginDate":{"dateTime":"0001-01-01T00:00:00"},)"},
        {R"({"lastLoginDate":{"dateTime":"2024-05-01T12:00:00+01:00"}})", R"("lastLoginDate":{"dateTime":"2024-05-01T14:00:00+03:00"},)"},
        {R"({"achievementsProgress":{"OverallGames":{"currentValue":2},"GamesWon":{"currentValue":1}}})",
         R"("achievementsProgress":{"OverallGames":{"currentValue":2},"GamesWon":{"currentValue":1}}})"},
        {R"({"allStatistics":{"Mythic":{"gamesWon":4}},"notificationPermission":12,"isTimer":false})", R"("isTimer":false,)"},
    };
    for (const Case& c : cases) {
        WriteFile(path, c.file);
        const std::string resaved = SaveFile::Load(path).ToJsonText();
        EXPECT_NE(resaved.find(c.resaved), std::string::npos) << c.file << "\n  gave " << resaved;
    }
    WriteFile(path, "{}");
    EXPECT_EQ(SaveFile::Load(path).ToJsonText(), PlayerData().ToJsonText());
}

TEST_F(SaveFileTest, ASavedGameIsTakenWholeAndItsStageIsLogged) {
    PlayerData saved;
    saved.currentEndlessGame = std::make_shared<PlayerData::CurrentGame>();
    saved.currentEndlessGame->gameType = GameType::Endless;
    saved.currentEndlessGame->isNextStage = true;
    // Setting the stage logs a line too, which is why the capture below starts after it: the "0 =>
    // 3" found there comes from Load.
    saved.currentEndlessGame->stage(3);
    ASSERT_TRUE(SaveFile::Save(path, saved));
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find(R"("gameType":6,"score":0,"hearts":0,"isNextStage":true,"stage":3})"), std::string::npos) << text;

    LogCapture log;
    const PlayerData loaded = SaveFile::Load(path);
    EXPECT_TRUE(Contains(log.Messages(), "[STAGE] 0 => 3"));
    ASSERT_TRUE(loaded.currentEndlessGame);
    EXPECT_EQ(*loaded.currentEndlessGame, *saved.currentEndlessGame);
    EXPECT_FALSE(loaded.currentGame);
}

TEST(SaveFile, UnreadableFileIsKeptAsideReportedAndNeverOverwritten) {
    // Covers truncated text, valid JSON that is not an object, a byte that is not UTF-8, a second
    // value after the first, and 2000 nested arrays, which are well formed but too deep to be
    // accepted.
    const std::vector<std::string> damaged = {
        "", "{", "{\"isSound\":false", "[]", "3", "null", "\"text\"", "{\"playerName\":\"\xff\"}", "{} {}",
        std::string("{\"a\":") + std::string(2000, '[') + std::string(2000, ']') + "}",
    };
    for (const std::string& text : damaged) {
        ScratchFolder folder;
        const std::string path = folder.File(SaveFile::FileName);
        WriteFile(path, text);
        LogCapture log;
        PlayerData record = SaveFile::Load(path);
        EXPECT_EQ(record.ToJsonText(), PlayerData().ToJsonText()) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_NE(log.Errors()[0].find("Cannot load " + path), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(Contains(log.Messages(), "[Data Storage] Loaded"));

        const auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_NE(log.Errors()[0].find(copies[0]), std::string::npos) << log.Errors()[0];
        // The damaged file has been moved, not copied, so the Save below writes to a free path and
        // the set-aside text must still match byte for byte afterwards.
        EXPECT_FALSE(SaveFile::Exists(path));
        SaveFile::GiveGeneratedNameIfMissing(record);
        ASSERT_TRUE(SaveFile::Save(path, record));
        EXPECT_EQ(ReadFile(folder.File(copies[0])), text);
    }
}

TEST_F(SaveFileTest, AFolderInPlaceOfTheFileIsKeptAside) {
    std::filesystem::create_directory(path);
    LogCapture log;
    SaveFile::Load(path);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(CorruptCopies(folder).size(), 1u);
    EXPECT_TRUE(SaveFile::Save(path, PlayerData()));
}

// Not a regular file, or far larger than any record: refused without waiting or reading on.
TEST_F(SaveFileTest, AFileThatIsNoRegularFileOrTooLargeIsKeptAsideUnread) {
    const auto large = [&] {
        std::string text = R"({"playerName":")" + std::string(SaveFile::MaxFileBytes, 'a') + R"("})";
        WriteFile(path, text);
    };
    // A FIFO without a writer makes an ordinary blocking open wait, so the test would hang here if
    // Load opened it that way.
    const auto fifo = [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    // /dev/zero never ends and reports no useful size, so a check of the size alone would not stop
    // the read.
    const auto zero = [&] { std::filesystem::create_symlink("/dev/zero", path); };
    for (const auto& make : {std::function<void()>(large), std::function<void()>(fifo), std::function<void()>(zero)}) {
        make();
        LogCapture log;
        EXPECT_EQ(SaveFile::Load(path).ToJsonText(), PlayerData().ToJsonText());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("Cannot load " + path), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(SaveFile::Exists(path));
        ASSERT_TRUE(SaveFile::Save(path, PlayerData()));
        // symlink_status looks at the path itself without following it, which proves that the link
        // to /dev/zero was moved away and not written through.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        std::filesystem::remove(path);
    }
    // The folder is shared by the three rounds, so each copy needs a name of its own or a later
    // one would replace an earlier one.
    EXPECT_EQ(CorruptCopies(folder).size(), 3u);
}

TEST_F(SaveFileTest, ASaveFileThatIsALinkStaysALinkAndItsTargetGetsEverySave) {
    ScratchFolder elsewhere;
    PlayerData record;
    record.quizMaxScore = 3;
    WriteFile(elsewhere.File("Saved.json"), record.ToJsonText());
    // Replacing the file by renaming over path would destroy the link, so Save has to work on the
    // link's target. The listing at the end shows that no temporary file stays beside that target.
    std::filesystem::create_symlink(elsewhere / "Saved.json", path);
    record = SaveFile::Load(path);
    EXPECT_EQ(record.quizMaxScore, 3);
    record.quizMaxScore = 4;
    ASSERT_TRUE(SaveFile::Save(path, record));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadFile(elsewhere.File("Saved.json")), record.ToJsonText());
    EXPECT_EQ(SaveFile::Load(path).quizMaxScore, 4);
    EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"Saved.json"});
}

// A folder where this process's temporary file would go is stepped around, not a reason to stop saving.
TEST_F(SaveFileTest, AFolderAtTheTemporaryNameDoesNotStopTheSaves) {
    std::filesystem::create_directory(FileStorage::TemporaryPathFor(path));
    PlayerData record;
    record.endlessMaxScore = 10;
    ASSERT_TRUE(SaveFile::Save(path, record));
    EXPECT_EQ(SaveFile::Load(path).endlessMaxScore, 10);
    // Neither the save nor the clean-up in Load may take the folder for a leftover of its own.
    EXPECT_TRUE(std::filesystem::is_directory(FileStorage::TemporaryPathFor(path)));
}

TEST_F(SaveFileTest, FailedSaveIsAnErrorAndKeepsThePreviousFile) {
    PlayerData record;
    record.endlessMaxScore = 10;
    ASSERT_TRUE(SaveFile::Save(path, record));

    LogCapture log;
    record.endlessMaxScore = 20;
    std::error_code why;
    {
        // The limit lives in its own block so that it is lifted before the later checks; 16 bytes
        // are far fewer than a record needs, so the write cannot complete.
        FileSizeLimit full(16);
        EXPECT_FALSE(SaveFile::Save(path, record, &why));
    }
    EXPECT_EQ(why, std::errc::file_too_large);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("[Data Storage] Save failed"), std::string::npos);
    EXPECT_FALSE(Contains(log.Messages(), "[Data Storage] Saved"));
    EXPECT_EQ(SaveFile::Load(path).endlessMaxScore, 10);
}

TEST_F(SaveFileTest, TemporaryFileLeftByAKillIsRemovedAtTheNextStart) {
    PlayerData record;
    record.quizMaxScore = 8;
    ASSERT_TRUE(SaveFile::Save(path, record));
    // The leftover is cut off in mid-key and holds 99, so the 8 read below shows that Load used
    // neither its value nor its text.
    WriteFile(FileStorage::TemporaryPathFor(path), R"({"quizMaxScore":99,"isSo)");

    LogCapture log;
    EXPECT_EQ(SaveFile::Load(path).quizMaxScore, 8);
    EXPECT_TRUE(Contains(log.Messages(), "[Data Storage] Removed an unfinished save: " + FileStorage::TemporaryPathFor(path)));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{SaveFile::FileName});
}

// A child saves in a loop and is killed at seeded random moments: the file is then absent (killed
// before the first save) or exactly one of the records the child wrote.
TEST(SaveFile, KillDuringSavesLeavesAWholeRecord) {
    constexpr int Records = 4;
    constexpr int Rounds = 24;
    std::vector<PlayerData> records(Records);
    std::vector<std::string> texts;
    // The records differ in score, name and achievement keys (0 to 1499, 10000 to 11499 and so
    // on), so a file mixed from two of them matches none of the texts.
    for (int i = 0; i < Records; ++i) {
        records[i].endlessMaxScore = i;
        records[i].playerName = "Guest-" + std::to_string(i);
        // Large enough that a kill often lands in the middle of a write.
        for (int k = 0; k < 1500; ++k) records[i].achievements["achievement_" + std::to_string(i * 10000 + k)] = {};
        texts.push_back(records[i].ToJsonText());
    }

    engine::RandomGenerator moments(20240517);
    int roundsWithFile = 0;
    for (int round = 0; round < Rounds; ++round) {
        ScratchFolder folder;
        const std::string path = folder.File(SaveFile::FileName);
        int firstSave[2];
        ASSERT_EQ(pipe(firstSave), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetMuted(true);
            close(firstSave[0]);
            for (int i = 0; i < 20000; ++i) {
                SaveFile::Save(path, records[i % Records]);
                // One byte tells the parent that the first save has returned. _exit leaves without
                // running the destructors and exit handlers the child inherited from the test
                // process.
                if (i == 0 && write(firstSave[1], "s", 1) != 1) _exit(1);
            }
            _exit(0);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // instead of waiting for ever.
        close(firstSave[1]);
        // Odd rounds kill after the first whole save, so a slow machine still tests kills between
        // saves; even rounds may kill before it.
        char signal;
        if (round % 2 == 1) {
            ASSERT_EQ(read(firstSave[0], &signal, 1), 1);
        }
        close(firstSave[0]);
        usleep(static_cast<useconds_t>(moments.Range(0, 40000)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // No file means that the kill came before the first save. The 12 odd rounds wait for that
        // save, and the final check on roundsWithFile guards against a run that never looked at a
        // file.
        if (!SaveFile::Exists(path)) continue;
        ++roundsWithFile;
        const std::string text = ReadFile(path);
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << "round " << round << ": " << text.size() << " bytes";
        LogCapture log;
        const PlayerData loaded = SaveFile::Load(path);
        EXPECT_TRUE(log.Errors().empty()) << "round " << round;
        EXPECT_EQ(loaded.ToJsonText(), text);
        // Listed after Load, because a kill in mid-write can leave the child's temporary file and
        // Load is what removes it.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{SaveFile::FileName});
    }
    EXPECT_GT(roundsWithFile, 0);
}
