/*
 * Tests how the language is chosen at start-up, changed by a pick and used for month names. Tests
 * that depend on the device language set LC_ALL before Start, which writes an optional save file
 * and then starts the storage and the language module together. The outcome is then read back from
 * the controller, the localization system, the player data or the text of the save file.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/EventBus.h"
#include "core/LanguageController.h"
#include "support/ModuleTest.h"

namespace {

// The device language as the C library reports it, for the length of a test.
class ScopedSystemLanguage {
public:
    explicit ScopedSystemLanguage(const char* localeName) {
        // The value is copied into a string before setenv runs, because the pointer from getenv
        // may no longer be valid once the variable changes.
        if (const char* old = std::getenv("LC_ALL")) previous = old;
        setenv("LC_ALL", localeName, 1);
    }
    ~ScopedSystemLanguage() {
        // An unset variable is removed again rather than set to an empty text, so the tests that
        // follow find the environment as it was.
        if (previous)
            setenv("LC_ALL", previous->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> previous;
};

// Notes the language held in the player data at the moment of its own call, not the locale passed
// in. That shows whether the choice was already stored by then.
struct LaterLanguageHandler : ILanguageHandler {
    std::string seenLanguage;
    LaterLanguageHandler() { EventBusSystem::EventBus::Subscribe(this); }
    ~LaterLanguageHandler() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnSelect(const engine::Locale&) override { seenLanguage = *DataStorage::Instance().PlayerData.language; }
};

class LanguageControllerTest : public ModuleTest {
protected:
    // The save file has to exist before the modules start, since the storage reads it while
    // starting. An empty savedFile writes nothing, which stands for a first launch.
    LanguageController& Start(engine::LocalizationSystem& system, const std::string& savedFile = "") {
        if (!savedFile.empty()) data.Write("PlayerData.json", savedFile);
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        LanguageController& language = AddModule<LanguageController>("LanguageController", system);
        StartModules({&storage, &language});
        return language;
    }
    // A fresh engine and no save file, for the next case of a table.
    void Restart() {
        // SetUp alone would leave the file of the previous case in place, and its saved language
        // would then win over the next device language.
        std::filesystem::remove(data / "PlayerData.json");
        SetUp();
    }
    engine::LocalizationSystem system;
};

}  // namespace

TEST_F(LanguageControllerTest, TheStartUpChoiceFollowsTheSavedNameElseTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* saved;  // the save file's "language", or null for none
        const char* expected;
    };
    // Italian is not on offer and "C" names no language, so both give English. A saved "Español"
    // beats a German device, while the unknown "Klingon" is ignored and the French device decides.
    for (const Case& c : {Case{"de_DE.UTF-8", nullptr, "de"}, Case{"uk_UA.UTF-8", nullptr, "uk"},
                          Case{"it_IT.UTF-8", nullptr, "en"}, Case{"C", nullptr, "en"},
                          Case{"de_DE.UTF-8", "Español", "es"}, Case{"fr_FR.UTF-8", "Klingon", "fr"}}) {
        Restart();
        ScopedSystemLanguage device(c.device);
        std::string file = c.saved ? std::string(R"({"language":")") + c.saved + "\"}" : "";
        LanguageController& language = Start(system, file);
        EXPECT_EQ(language.GetCurrentLocale().code, c.expected) << c.device << " / " << (c.saved ? c.saved : "-");
        EXPECT_EQ(system.GetSelectedLocale().code, c.expected);
        EXPECT_EQ(DataStorage::Instance().PlayerData.language, language.GetCurrentLocale().name);
        // The choice reaches the save file even when it came from the device and not from a saved
        // name.
        EXPECT_NE(SaveFileText().find("\"language\":\"" + language.GetCurrentLocale().name + "\""), std::string::npos);
    }
}

TEST_F(LanguageControllerTest, EveryLaunchLogsTheLocalesAndSavesTheChoice) {
    ScopedSystemLanguage device("de_DE.UTF-8");
    Start(system);
    EXPECT_TRUE(Logged("Adding the Deutsch"));
    EXPECT_TRUE(Logged("Adding the Українська"));
    int saves = 0;
    for (const auto& line : logs) saves += line.message == "[Data Storage] Saved";
    EXPECT_EQ(saves, 2);  // the generated name, then the language
}

TEST_F(LanguageControllerTest, WithoutTheChosenCodeEnglishAppliesElseTheFirstLocale) {
    ScopedSystemLanguage device("de_DE.UTF-8");
    // The device asks for "de", which this list lacks. English wins although it stands second, so
    // the list order counts only when English is missing too, as in the next case.
    engine::LocalizationSystem noGerman({{"fr", "Français"}, {"en", "English"}});
    EXPECT_EQ(Start(noGerman).GetCurrentLocale().code, "en");
    Restart();
    engine::LocalizationSystem neither({{"fr", "Français"}, {"es", "Español"}});
    EXPECT_EQ(Start(neither).GetCurrentLocale().code, "fr");
}

TEST_F(LanguageControllerTest, OfTwoLocalesWithOneDisplayNameTheFirstIsKept) {
    engine::LocalizationSystem twins({{"en", "English"}, {"pt", "Same"}, {"es", "Same"}});
    // The file stores the display name and not the code, so "Same" fits both "pt" and "es", and
    // the list order decides.
    LanguageController& language = Start(twins, R"({"language":"Same"})");
    EXPECT_EQ(language.GetCurrentLocale().code, "pt");
}

TEST_F(LanguageControllerTest, APickIsAppliedAndSavedBeforeTheOtherHandlersRun) {
    LanguageController& language = Start(system);
    // Created after Start, so it subscribes behind the controller and is called after it.
    LaterLanguageHandler later;
    engine::Locale russian{"ru", "Русский"};
    EventBusSystem::EventBus::RaiseEvent<ILanguageHandler>([&](ILanguageHandler& h) { h.OnSelect(russian); });
    EXPECT_EQ(later.seenLanguage, "Русский");
    EXPECT_EQ(language.GetCurrentLocale(), russian);
    EXPECT_NE(SaveFileText().find("\"language\":\"Русский\""), std::string::npos);
}

TEST_F(LanguageControllerTest, MonthNamesAreLookedUpInTheSelectedLanguage) {
    engine::LocalizationSystem& shared = engine::LocalizationSystem::Main();
    LanguageController& language = Start(shared, R"({"language":"Deutsch"})");
    EXPECT_EQ(language.GetLocalizedMonth(engine::DateTime(2024, 3, 17)), "März");
    // The same controller must answer in the new language at once, without a restart.
    language.ChangeLocale({"en", "English"});
    EXPECT_EQ(language.GetLocalizedMonth(engine::DateTime(2024, 12, 1)), "December");
}
