/*
 * Covers the way from CSV text to a displayed string: records are parsed, a table is built from
 * them under a checked header, a folder of tables is loaded, and a key is looked up for the
 * selected locale. The choice of a locale and the reading of the system language from the
 * environment are checked beside it. Several tests run a list of cases through one loop and print
 * the case on failure, so a new case is just a new row. Errors are compared by their text, which
 * makes the wording of the messages part of what is pinned here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/Localization.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

using Records = std::vector<std::vector<std::string>>;

// The macro must be defined by the build. The real shipped tables are read from here, so an edit
// of those files can fail the GoogleTable test.
const std::filesystem::path kStringsFolder = std::filesystem::path(EQUAGRID_SOURCE_DIR) / "assets" / "strings";

// The source name given here is the one the header and row errors are searched for.
StringTable Table(std::string_view csv) { return StringTable::Parse(csv, "Test.csv"); }

// Returns the text of a thrown std::exception, so that an error which never came shows up as a
// readable mismatch instead of ending the test. Other thrown types pass through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(Csv, ParsesQuotingLineEndingsAndEdges) {
    struct Case {
        const char* name;
        std::string text;
        Records expected;
    };
    // In the third case the doubled quotes shrink to one and the CRLF inside the quotes is kept
    // byte for byte, whereas a line end outside quotes closes the record and is dropped. A final
    // line end adds no empty record, but a final comma does add an empty field.
    const Case cases[] = {
        {"plain LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CRLF and no final line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"comma, doubled quote and newline in a quoted field",
         "k,\"x, \"\"y\"\"\r\nz\"\nnext,1\n",
         {{"k", "x, \"y\"\r\nz"}, {"next", "1"}}},
        {"empty quoted and empty plain fields", "\"\",,x\n", {{"", "", "x"}}},
        {"trailing comma ends on an empty field", "a,", {{"a", ""}}},
        {"byte-order mark is skipped", "\xEF\xBB\xBFKey,en\n", {{"Key", "en"}}},
        {"multi-byte text passes untouched", "Март,Українська\n", {{"Март", "Українська"}}},
        {"empty text has no records", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCsv(c.text, "Test.csv"), c.expected) << c.name;
}

TEST(Csv, RejectsMalformedQuotingNamingTheSourceAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a,b\nc,\"open\nstill open", "Test.csv line 2: quoted field is never closed"},
        {"a,\"b\"c\n", "Test.csv line 1: text after the closing quote of a field"},
        {"a\nb,\"x\ny\"\nc\"d\n", "Test.csv line 4: quote inside an unquoted field"},
        {"a\rb\n", "Test.csv line 1: carriage return without a line feed"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { ParseCsv(c.text, "Test.csv"); }), c.message) << c.text;
}

TEST(StringTable, RejectsBrokenHeadersAndRows) {
    struct Case {
        std::string csv;
        std::string messagePart;
    };
    // Columns and rows are counted from 1 with the key column and the header included, so the
    // empty code after "en" is column 3 and the first row of texts is row 2. A row longer than the
    // header is an error; a shorter one is accepted, as the "Short" key below shows.
    const Case cases[] = {
        {"", "Test.csv: no header row"},
        {"Key\nHello\n", "the header names no locale"},
        {"Key,en,,de\n", "column 3 has no locale code"},
        {"Key,en,de,en\n", "locale code \"en\" appears twice"},
        {"Key,en\nYes,Yes\nYes,Again\n", "key \"Yes\" appears twice"},
        {"Key,en\nYes,Yes,Extra\n", "row of key \"Yes\" has 3 cells, the header 2"},
        {"Key,en\n,Orphan text\n", "row 2 has texts but no key"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf([&] { Table(c.csv); });
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.csv << " gave: " << error;
        // The part searched for above mostly lacks the source name, so that is checked on its own.
        EXPECT_NE(error.find("Test.csv"), std::string::npos) << error;
    }
}

TEST(LocalizationSystem, LooksUpTheSelectedLocaleThenEnglishThenTheKey) {
    LocalizationSystem system;
    system.AddTable("GoogleTable", Table("Key,en,de,fr\n"
                                         "Yes,Yes,Ja,Oui\n"
                                         "Shop,Shop,,Boutique\n"
                                         "Close,,,\n"
                                         "Short,Only English\n"
                                         "Multi,\"a, \"\"b\"\"\nc\",x,y\n"));
    // From here on a look-up without a locale code means German, the second text column.
    system.SetSelectedLocale({"de", "Deutsch"});
    struct Case {
        std::string table, key, expected;
    };
    const Case cases[] = {
        {"GoogleTable", "Yes", "Ja"},
        {"GoogleTable", "Shop", "Shop"},          // empty German text: English
        {"GoogleTable", "Close", "Close"},        // no text at all: the key
        {"GoogleTable", "Short", "Only English"}, // row shorter than the header
        {"GoogleTable", "Missing", "Missing"},
        {"OtherTable", "Yes", "Yes"},
        {"GoogleTable", "Multi", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(system.GetLocalizedString(c.table, c.key), c.expected) << c.key;

    // A locale the table has no column for ("ru") falls back to English.
    EXPECT_EQ(system.GetLocalizedString("GoogleTable", "Yes", "ru"), "Yes");
    // An explicit code wins over the selected German. The text also shows that a quoted line break
    // survives the whole way from parsing to look-up.
    EXPECT_EQ(system.GetLocalizedString("GoogleTable", "Multi", "en"), "a, \"b\"\nc");
    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma between the braces.
    EXPECT_EQ((LocalizedString{"GoogleTable", "Yes"}.GetLocalizedString(system)), "Ja");
}

TEST(LocalizationSystem, TellsListenersOfAChangeOnceInOrderAndSurvivesThrowingAndRemovedOnes) {
    LocalizationSystem system;
    LogCapture log;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures it by reference; the real id
    // arrives with the second registration, before any change is announced.
    int second = 0;
    system.AddSelectedLocaleChangedListener([&](const Locale& locale) {
        calls.push_back("first " + locale.code);
        system.RemoveSelectedLocaleChangedListener(second);  // removed before its turn in this round
    });
    second = system.AddSelectedLocaleChangedListener([&](const Locale& locale) { calls.push_back("second " + locale.code); });
    // Stands between two recording listeners: its exception must be logged and must not keep the
    // last one from being told.
    system.AddSelectedLocaleChangedListener([&](const Locale&) -> void { throw std::runtime_error("label is gone"); });
    system.AddSelectedLocaleChangedListener([&](const Locale& locale) {
        // Reading the selection back inside the call proves that the new locale is stored before
        // the listeners run.
        calls.push_back("last " + locale.code + " " + system.GetSelectedLocale().code);
    });

    EXPECT_EQ(system.GetSelectedLocale(), (Locale{"en", "English"}));
    system.SetSelectedLocale({"uk", "Українська"});
    system.SetSelectedLocale({"uk", "Українська"});  // no change: nobody is told
    // Four listeners leave two entries, since the second was removed and the third throws without
    // recording. A repeated announcement would have added more.
    EXPECT_EQ(calls, (std::vector<std::string>{"first uk", "last uk uk"}));
    EXPECT_EQ(log.Count("label is gone"), 1);

    // A refused locale throws and leaves the former selection in place.
    EXPECT_THROW(system.SetSelectedLocale({"it", "Italiano"}), std::invalid_argument);
    EXPECT_EQ(system.GetSelectedLocale().code, "uk");
}

TEST(Locales, ShippedLocalesHaveTheirCodesNamesAndOrder) {
    const std::vector<Locale> expected = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"},   {"pt", "Português"},
        {"ru", "Русский"}, {"es", "Español"}, {"uk", "Українська"},
    };
    EXPECT_EQ(DefaultLocales(), expected);
    // The map keeps one entry per display name, so equal sizes prove that no two shipped locales
    // share a name.
    EXPECT_EQ(MapLocalesByName(DefaultLocales()).size(), expected.size());
}

TEST(Locales, FallbackChoiceAndNameMapKeepTheFirstOfTwins) {
    const std::vector<Locale> withEnglish = {{"de", "Deutsch"}, {"en", "English"}};
    const std::vector<Locale> withoutEnglish = {{"de", "Deutsch"}, {"fr", "Français"}};
    struct Case {
        const std::vector<Locale>* locales;
        std::string code;
        std::optional<Locale> expected;
    };
    const std::vector<Locale> none;
    // The order of choice is the exact code, then "en", then the first of the list, then nothing.
    // So "ru" gives English from the first list although German stands before it, and German from
    // the second.
    const Case cases[] = {
        {&withEnglish, "en", Locale{"en", "English"}},
        {&withEnglish, "de", Locale{"de", "Deutsch"}},
        {&withEnglish, "ru", Locale{"en", "English"}},
        {&withoutEnglish, "ru", Locale{"de", "Deutsch"}},
        {&withoutEnglish, "", Locale{"de", "Deutsch"}},
        {&none, "en", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FindLocaleOrFallback(*c.locales, c.code), c.expected) << c.code;

    // Two codes share one name here; the earlier "pt" stays and "br" is dropped.
    auto byName = MapLocalesByName({{"pt", "Português"}, {"br", "Português"}, {"en", "English"}});
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName.at("Português").code, "pt");
}

TEST(SystemLanguage, ParsesPosixLocaleNames) {
    struct Case {
        const char* name;
        SystemLanguage expected;
    };
    // The language part decides, in either letter case, and region, encoding and modifier are
    // ignored. It has to match as a whole: "ukr" is not taken for "uk".
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},       {"fr_CA", SystemLanguage::French},
        {"pt_BR.utf8", SystemLanguage::Portuguese},    {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},               {"uk_UA.UTF-8@euro", SystemLanguage::Ukrainian},
        {"en_GB.UTF-8", SystemLanguage::English},      {"it_IT.UTF-8", SystemLanguage::Italian},
        {"DE_de", SystemLanguage::German},             {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},          {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},                 {"ukr", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSystemLanguage(c.name), c.expected) << c.name;
    EXPECT_EQ(LocaleCodeOf(SystemLanguage::Ukrainian), "uk");
    // A language can have a code without being a shipped locale, so callers still need a fallback.
    EXPECT_EQ(LocaleCodeOf(SystemLanguage::Italian), "it");
    EXPECT_EQ(LocaleCodeOf(SystemLanguage::Unknown), "");
}

TEST(SystemLanguage, ReadsLcAllThenLcMessagesThenLang) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional keeps "not set" apart from "set to nothing".
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // A null argument removes the variable, while an empty string sets it to empty; the cases
    // below need both.
    auto set = [&](const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i)
            if (values[i]) setenv(names[i], values[i], 1);
            else unsetenv(names[i]);
    };

    set("ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::Russian);
    set("", "de_DE.UTF-8", "fr_FR.UTF-8");  // empty counts as unset
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::German);
    set(nullptr, nullptr, "es_ES.UTF-8");
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::Spanish);
    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::Unknown);

    // Puts the environment back for the tests that follow in this process. The checks above are
    // EXPECTs, which do not return early, so a failed one still gets here.
    for (int i = 0; i < 3; ++i)
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
}

TEST(GoogleTable, ParsesAndHasEveryKeyInEveryShippedLanguage) {
    LocalizationSystem system;
    ASSERT_NO_THROW(system.LoadTables(kStringsFolder));
    ASSERT_TRUE(system.HasTable("GoogleTable"));
    // Loaded a second time as a bare table, because a look-up through the system would hide a
    // missing text behind the English one or the key.
    StringTable table = StringTable::Load(kStringsFolder / "GoogleTable.csv");

    std::vector<std::string> codes;
    for (const auto& locale : DefaultLocales()) codes.push_back(locale.code);
    // Compared as lists, so the columns of the file must follow the order of DefaultLocales(); a
    // new locale needs its column in the same place.
    EXPECT_EQ(table.GetLocaleCodes(), codes);

    for (const auto& key : table.GetKeys())
        for (const auto& code : codes) EXPECT_NE(table.Find(key, code), nullptr) << key << " has no " << code << " text";

    // Taking begin and end from two calls is valid only while GetKeys() returns a reference to one
    // container.
    std::set<std::string> keys(table.GetKeys().begin(), table.GetKeys().end());
    // The loop above walks the keys that exist and cannot notice a row that is gone, so these are
    // asked for by name.
    for (const char* key : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                            "October", "November", "December", "Easy", "Medium", "Hard", "Expert"})
        EXPECT_TRUE(keys.contains(key)) << key;

    system.SetSelectedLocale({"de", "Deutsch"});
    EXPECT_EQ(system.GetLocalizedString("GoogleTable", "March"), "März");
}

TEST(LocalizationSystem, LoadTablesNamesTheFileThatFails) {
    ScratchFolder folder;
    folder.Write("Good.csv", "Key,en\nYes,Yes\n");
    // Files of another type are passed over, and a table is named after its file without the
    // extension.
    folder.Write("notes.txt", "not a table");
    LocalizationSystem system;
    system.LoadTables(folder.path);
    EXPECT_TRUE(system.HasTable("Good"));
    EXPECT_FALSE(system.HasTable("notes"));

    folder.Write("Broken.csv", "Key,en\nYes,\"never closed\n");
    std::string error = ErrorOf([&] { system.LoadTables(folder.path); });
    EXPECT_NE(error.find("Broken.csv line 2: quoted field is never closed"), std::string::npos) << error;
    // A folder that does not exist is an error as well, not an empty set of tables.
    EXPECT_NE(ErrorOf([&] { system.LoadTables(folder / "absent"); }).find("absent"), std::string::npos);
}
