/*
 * Checks that LoadData runs its callback only once the record read from the file is in place, and
 * not at all when the file is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ModuleTest.h"

namespace {

class DataStorageTest : public ModuleTest {};

}  // namespace

TEST_F(DataStorageTest, TheLoadCallbackRunsOnceTheLoadedRecordIsHeldAndOnlyAfterAFileWasMerged) {
    data.Write("PlayerData.json", R"({"quizMaxScore":8,"playerName":"Ann"})");
    DataStorage& storage = StartDataStorage();
    data.Write("PlayerData.json", R"({"quizMaxScore":9,"playerName":"Ann"})");
    int seen = -1;
    storage.LoadData([&] { seen = DataStorage::Instance().PlayerData.quizMaxScore; });
    EXPECT_EQ(seen, 9);

    std::filesystem::remove(data / "PlayerData.json");
    bool called = false;
    storage.LoadData([&] { called = true; });
    EXPECT_FALSE(called);
    // A missing file resets the record to its default and does not keep the 9 loaded before.
    EXPECT_EQ(storage.PlayerData.quizMaxScore, 0);
}
