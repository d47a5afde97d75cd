/*
 * Checks the list that decides in which order the game's modules start. The shipped list is loaded
 * and put in order; short lists built from text are parsed against the same known modules, and the
 * resulting error is compared word for word, so a changed message must be changed here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Assets.h"
#include "core/DataError.h"
#include "scenes/ModuleList.h"
#include "scenes/StartupScene.h"
#include "support/DataErrorOf.h"

namespace {

// Wraps the entries in a whole document; a list that raises no error gives "accepted".
std::string ErrorOf(const std::string& modules) {
    return DataErrorOf([&] {
        ModuleList::FromJson(nlohmann::json::parse("{\"modules\": [" + modules + "]}"), "modules.json", scenes::KnownModules());
    });
}

std::string Entry(const char* module, int priority) {
    return std::string("{\"module\": \"") + module + "\", \"priority\": " + std::to_string(priority) + ", \"needParallelInit\": false}";
}

}  // namespace

TEST(ModuleList, TheShippedListStartsEveryModuleOnceWithTheSaveModuleFirst) {
    ModuleList list = ModuleList::Load(Assets::Folder(), scenes::KnownModules());
    std::vector<ModuleList::Entry> order = list.StartOrder();
    // Since repeated and unknown names are rejected, an equal count means that no known module is
    // left out.
    ASSERT_EQ(order.size(), scenes::KnownModules().size());
    EXPECT_EQ(order.front().module, "DataStorage");
}

TEST(ModuleList, ListsThatBreakTheStartOrderOrNameNoModuleAreRejected) {
    std::string required = Entry("DataStorage", 0) + "," + Entry("SceneLoader", 1);
    EXPECT_EQ(ErrorOf(required), "accepted");
    // Equal priorities start in list order.
    EXPECT_EQ(ErrorOf(Entry("SceneLoader", 1) + "," + Entry("DataStorage", 5) + "," + Entry("LanguageController", 5)), "accepted");
    // The same entries as above with the two fives swapped: only their place in the list breaks
    // the tie.
    EXPECT_EQ(ErrorOf(Entry("SceneLoader", 1) + "," + Entry("LanguageController", 5) + "," + Entry("DataStorage", 5)),
              "modules.json: modules: LanguageController must start after DataStorage: give it a higher priority");
    // Listed last, but -1 sorts before the save module's 0.
    EXPECT_EQ(ErrorOf(required + "," + Entry("LanguageController", -1)),
              "modules.json: modules: LanguageController must start after DataStorage: give it a higher priority");
    EXPECT_EQ(ErrorOf(required + "," + Entry("MetricsController", 0)), "accepted");
    EXPECT_EQ(ErrorOf(Entry("MetricsController", 0) + "," + required),
              "modules.json: modules: MetricsController must start after DataStorage: give it a higher priority");
    EXPECT_EQ(ErrorOf(Entry("DataStorage", 0)), "modules.json: modules: has no SceneLoader");
    // Indexes count from zero: the two required entries are 0 and 1, so the added one is
    // modules[2].
    EXPECT_EQ(ErrorOf(required + "," + Entry("AdsControler", 3)), "modules.json: modules[2].module: \"AdsControler\" is not a module of the game");
    EXPECT_EQ(ErrorOf(required + "," + Entry("DataStorage", 3)), "modules.json: modules[2].module: \"DataStorage\" is listed twice");
    // Written by hand, because Entry takes only whole priorities.
    EXPECT_EQ(ErrorOf(R"({"module": "DataStorage", "priority": 1.5, "needParallelInit": false})"),
              "modules.json: modules[0].priority: must be a 32-bit whole number");
}
