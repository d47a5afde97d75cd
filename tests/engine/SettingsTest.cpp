/*
 * Checks how settings are loaded from a defaults file with an optional user file laid over it, and
 * how values are read by dotted key. The defaults decide which keys exist and which of them are
 * groups; the user file may only replace values. Load rejects broken files and groups that do not
 * match, while the type of a single value is checked when a getter asks for it. Errors must name
 * the file at fault without repeating its text. Tests write their files into a scratch folder,
 * except the first, which reads the shipped file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/Settings.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using engine::Settings;
using engine::SettingsError;

namespace {

// The source folder is a macro set by the build, so the shipped file is found whatever the working
// directory is.
const std::filesystem::path kShippedSettings = std::filesystem::path(EQUAGRID_SOURCE_DIR) / "assets" / "settings.json";

// Holds a text, a whole number, a fraction, a flag, a group within a group and a key outside any
// group.
const char* kDefaults = R"({
  "Group": {"name": "default", "count": 3, "ratio": 0.5, "on": false, "Inner": {"deep": 1}},
  "top": "value"
})";

// Returns a fixed text when nothing is thrown, so a missing error fails the caller's comparison.
// Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SettingsError& e) {
        return e.what();
    }
    return "(no SettingsError)";
}

}  // namespace

TEST(Settings, ShippedFileHoldsEveryKnownSettingWithItsType) {
    // The empty second path means that there is no user file, so the shipped values are seen as
    // they are.
    Settings settings = Settings::Load(kShippedSettings, {});
    EXPECT_EQ(settings.GetString("InitializeEngineServices.environment"), "production");
    EXPECT_EQ(settings.GetString("MetricsController.productAnalyticsEndpoint"), "");
    EXPECT_EQ(settings.GetString("MetricsController.productAnalyticsApiKey"), "");
    EXPECT_EQ(settings.GetString("MetricsController.mobileAnalyticsKey"), "");
    EXPECT_FALSE(settings.GetBool("ServerTime.isUsingCustomDate"));
    EXPECT_EQ(settings.GetDateTime("ServerTime.customDate").ToIsoString(), "2024-01-01T00:00:00");
    EXPECT_TRUE(settings.GetBool("AdsController.isCanShowAds"));
    for (const char* unit : {"interstitialAdUnitId", "rewardedAdUnitId", "bannerAdUnitId"})
        EXPECT_FALSE(settings.GetString(std::string("AdsController.") + unit).empty()) << unit;
    EXPECT_FLOAT_EQ(settings.GetFloat("AdsController.initializationTimeoutSeconds"), 10);
    EXPECT_FLOAT_EQ(settings.GetFloat("DesktopAdsSdk.initializationSeconds"), 0.5f);
    EXPECT_FLOAT_EQ(settings.GetFloat("DesktopAdsSdk.loadSeconds"), 0.5f);
    EXPECT_FLOAT_EQ(settings.GetFloat("DesktopAdsSdk.interstitialSeconds"), 5);
    EXPECT_FLOAT_EQ(settings.GetFloat("DesktopAdsSdk.rewardedSeconds"), 10);
    for (const char* failure : {"failInterstitialLoads", "failRewardedLoads", "failBannerLoads", "failInterstitialOpen", "failRewardedOpen"})
        EXPECT_FALSE(settings.GetBool(std::string("DesktopAdsSdk.") + failure)) << failure;
    EXPECT_FALSE(settings.GetString("LeaderboardController.endlessLeaderboardId").empty());
    EXPECT_FALSE(settings.GetString("LeaderboardController.quizLeaderboardId").empty());
    // GetChoice returns the position of the text in the list of allowed ones, so 0 stands for
    // "success".
    EXPECT_EQ(settings.GetChoice("DesktopGameServices.signInResult", {"success", "failure", "none"}), 0u);
    EXPECT_FLOAT_EQ(settings.GetFloat("DesktopGameServices.answerSeconds"), 0.5f);
    EXPECT_FALSE(settings.GetBool("DesktopGameServices.failReports"));
}

TEST(Settings, UserFileOverridesKeyByKeyAndIgnoresUnknownKeysWithAWarning) {
    ScratchFolder folder;
    auto defaults = folder.Write("defaults.json", kDefaults);
    // Overrides two values of the group and one of its inner group. The name and on keys are left
    // out and must keep their defaults, so groups are merged and not replaced whole.
    auto user = folder.Write("user.json", R"({"Group": {"count": 7, "ratio": 2, "Inner": {"deep": 9}, "typo": 1}})");
    // Has to exist before Load, which is what logs the warning.
    LogCapture log;
    Settings settings = Settings::Load(defaults, user);

    EXPECT_EQ(settings.GetInt("Group.count"), 7);
    EXPECT_FLOAT_EQ(settings.GetFloat("Group.ratio"), 2.0f);  // a whole number serves as a float
    EXPECT_EQ(settings.GetInt("Group.Inner.deep"), 9);
    EXPECT_EQ(settings.GetString("Group.name"), "default");
    EXPECT_FALSE(settings.GetBool("Group.on"));
    EXPECT_EQ(settings.GetString("top"), "value");
    // The unknown key is dropped as well as reported, so it cannot be read later.
    EXPECT_FALSE(settings.Has("Group.typo"));
    EXPECT_EQ(log.Count("unknown setting \"Group.typo\" ignored"), 1);

    // No user file at all: the defaults stand.
    EXPECT_EQ(Settings::Load(defaults, folder / "absent.json").GetInt("Group.count"), 3);
}

TEST(Settings, WrongTypeNamesTheKeyAndTheFileTheValueCameFrom) {
    ScratchFolder folder;
    // The number under "text" is not overridden by the user file, so the error about it must name
    // the defaults file.
    auto defaults = folder.Write("defaults.json", R"({"G": {"text": 5, "n": 1, "f": 1.0, "b": true, "d": "2024-01-01T00:00:00", "c": "on"}})");
    auto user = folder.Write("user.json", R"({"G": {"n": "secret-looking-text", "f": "x", "b": 1, "d": "secret-looking-text", "c": "secret-looking-text"}})");
    // Loading succeeds although the user's values have the wrong types; the errors come from the
    // getters below.
    Settings settings = Settings::Load(defaults, user);
    struct Case {
        std::function<void()> get;
        std::string message;
    };
    const std::string d = defaults.string(), u = user.string();
    // Wrong types are blamed on the file that supplied the value. A missing key is reported
    // against the defaults, because they define the keys, and looking below a plain value, as in
    // "G.n.deeper", counts as missing too.
    const Case cases[] = {
        {[&] { settings.GetString("G.text"); }, "settings file " + d + ": \"G.text\" should be a string, but its JSON type is number"},
        {[&] { settings.GetInt("G.n"); }, "settings file " + u + ": \"G.n\" should be a whole number of 32 bits, but its JSON type is string"},
        {[&] { settings.GetFloat("G.f"); }, "settings file " + u + ": \"G.f\" should be a number, but its JSON type is string"},
        {[&] { settings.GetBool("G.b"); }, "settings file " + u + ": \"G.b\" should be true or false, but its JSON type is number"},
        {[&] { settings.GetDateTime("G.d"); }, "settings file " + u + ": \"G.d\" should be an ISO 8601 date-time text, but its text is no such date-time"},
        {[&] { settings.GetDateTime("G.b"); }, "settings file " + u + ": \"G.b\" should be an ISO 8601 date-time text, but its JSON type is number"},
        {[&] { settings.GetChoice("G.c", {"on", "off"}); }, "settings file " + u + ": \"G.c\" should be one of \"on\", \"off\", but its text is none of them"},
        {[&] { settings.GetChoice("G.text", {"on"}); }, "settings file " + d + ": \"G.text\" should be one of \"on\", but its JSON type is number"},
        {[&] { settings.GetInt("G.missing"); }, "setting \"G.missing\" is not defined in " + d},
        {[&] { settings.GetInt("G.n.deeper"); }, "setting \"G.n.deeper\" is not defined in " + d},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(c.get);
        EXPECT_EQ(error, c.message);
        // A mistyped setting may hold a key or a password, so messages give the JSON type but not
        // the value.
        EXPECT_EQ(error.find("secret-looking-text"), std::string::npos) << error;
    }
}

TEST(Settings, IntegersMustBeWholeAndFitIn32Bits) {
    ScratchFolder folder;
    // The first two are the limits of a 32-bit integer, and "big" and "small" lie one step beyond
    // them. "huge" is the largest unsigned 64-bit number, which would turn into -1 if it were
    // simply cut to 32 bits.
    auto defaults = folder.Write("d.json", R"({"max": 2147483647, "min": -2147483648, "big": 2147483648,
                                             "small": -2147483649, "half": 3.5, "huge": 18446744073709551615})");
    Settings settings = Settings::Load(defaults, {});
    EXPECT_EQ(settings.GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 on its own does not fit in an int.
    EXPECT_EQ(settings.GetInt("min"), -2147483647 - 1);
    for (const char* key : {"big", "small", "half", "huge"}) EXPECT_THROW(settings.GetInt(key), SettingsError) << key;
}

TEST(Settings, MalformedFilesAreRejectedNamingTheFile) {
    ScratchFolder folder;
    auto defaults = folder.Write("defaults.json", kDefaults);
    struct Case {
        std::string defaultsText;  // empty: the good defaults
        std::string userText;      // empty: no user file
        std::string messagePart;
        bool blameUser;
    };
    // The first two rows break the defaults and the others the user file. The last two are valid
    // JSON, but one has a text where the defaults have a group and the other has the reverse.
    const Case cases[] = {
        {"{\"a\": ", "", "is not valid JSON", false},
        {"[1, 2]", "", "is not a JSON object", false},
        {"", "{\"top\": \"unterminated-secret-value", "is not valid JSON", true},
        {"", "\"just text\"", "is not a JSON object", true},
        {"", R"({"Group": "flat"})", "\"Group\" must be an object", true},
        {"", R"({"top": {"nested": 1}})", "\"top\" must not be an object", true},
    };
    for (const auto& c : cases) {
        // The broken defaults get a file name of their own, so the good file survives for the
        // later rows.
        auto defaultsFile = c.defaultsText.empty() ? defaults : folder.Write("bad-defaults.json", c.defaultsText);
        auto userFile = c.userText.empty() ? std::filesystem::path() : folder.Write("user.json", c.userText);
        std::string error = ErrorOf([&] { Settings::Load(defaultsFile, userFile); });
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
        auto blamed = c.blameUser ? userFile : defaultsFile;
        EXPECT_NE(error.find(blamed.string()), std::string::npos) << error;
        // A parser's message may quote the text around the error, and that text must not reach
        // ours.
        EXPECT_EQ(error.find("unterminated-secret-value"), std::string::npos) << error;
    }
    EXPECT_NE(ErrorOf([&] { Settings::Load(folder / "none.json", {}); }).find("cannot open settings file"),
              std::string::npos);
}

TEST(Settings, UserFileFollowsXdgConfigHomeThenHome) {
    // Copies the value, since the pointer from getenv may not survive a later setenv. The optional
    // keeps an unset variable apart from an empty one.
    auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    };
    auto xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");

    setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Settings::UserFile(), "/tmp/config/equagrid/settings.json");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // only absolute folders count
    EXPECT_EQ(Settings::UserFile(), "/home/player/.config/equagrid/settings.json");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::UserFile(), "/home/player/.config/equagrid/settings.json");
    unsetenv("HOME");
    // With neither variable there is no folder to look in, and the empty path is what Load takes
    // as no user file.
    EXPECT_EQ(Settings::UserFile(), "");

    // The environment belongs to the whole process, so later tests would see these changes. The
    // checks above are EXPECT and not ASSERT, so a failed one still gets here.
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", home);
}
