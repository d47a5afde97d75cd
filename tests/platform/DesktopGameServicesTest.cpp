/*
 * Checks how platform::DesktopGameServices signs in, keeps reported scores in a JSON file, reads
 * them back and draws its toast and leaderboard screen. The fixture gives each test its own
 * scratch folder and config, and its helpers turn callback answers into optional values by letting
 * the driver run on. An empty optional means that no answer came, which is distinct from an answer
 * of failure. Signing in comes before the reports that are expected to succeed, since a report
 * without it is answered with false.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/AutomationDriver.h"
#include "engine/DateTime.h"
#include "platform/DesktopGameServices.h"
#include "support/ScratchFolder.h"
#include "support/UiTest.h"

namespace {

using platform::DesktopGameServicesConfig;
using SignIn = DesktopGameServicesConfig::SignIn;

class DesktopGameServicesTest : public UiTest {
protected:
    // The file lies in this test's scratch folder, at the same path that Stored() reads. Tests
    // change single fields of the returned copy before they construct the services from it.
    DesktopGameServicesConfig Config(SignIn signIn = SignIn::Success) const {
        DesktopGameServicesConfig config;
        config.signInResult = signIn;
        config.file = folder / "game-services.json";
        return config;
    }
    // Signs in and waits for the answer.
    std::optional<platform::SignInStatus> SignInTo(platform::DesktopGameServices& services) {
        std::optional<platform::SignInStatus> answer;
        // The callback writes to a local of this function, so the answer has to arrive within the
        // wait below or not at all.
        services.Authenticate([&answer](platform::SignInStatus status) { answer = status; });
        // Sign-in takes half a second, so 0.6 s leaves a margin of 0.1 s.
        driver.Seconds(0.6);
        return answer;
    }
    std::optional<bool> Report(platform::DesktopGameServices& services, long long score, const std::string& id = "endless") {
        std::optional<bool> answer;
        services.ReportScore(score, id, [&answer](bool success) { answer = success; });
        driver.Frames(1);
        return answer;
    }
    // Parsing throws on text that is not JSON, so a damaged file fails the test here and not in a
    // later comparison.
    nlohmann::json Stored() const { return nlohmann::json::parse(ScratchFolder::Read(folder / "game-services.json")); }

    ScratchFolder folder;
    engine::AutomationDriver automation;
};

TEST_F(DesktopGameServicesTest, TheSignInAnswersAfterHalfASecondAndSaysSoAtTheTop) {
    platform::DesktopGameServices services(Config());
    std::optional<platform::SignInStatus> answer;
    services.Authenticate([&answer](platform::SignInStatus status) { answer = status; });
    // 0.45 s is just short of the half second and 0.45 + 0.1 = 0.55 s just past it, so the two
    // checks bracket the moment of the answer.
    driver.Seconds(0.45);
    EXPECT_FALSE(answer);
    driver.Seconds(0.1);
    EXPECT_EQ(answer, platform::SignInStatus::Success);
    ASSERT_NE(automation.Find("DontDestroyOnLoad/GameServicesToast"), nullptr);
    // Now 0.55 + 2.1 = 2.65 s have passed since the request, by which time the toast has to be
    // gone.
    driver.Seconds(2.1);
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/GameServicesToast"), nullptr);
}

TEST_F(DesktopGameServicesTest, TheSignInCanFailOrNeverAnswer) {
    platform::DesktopGameServices failing(Config(SignIn::Failure));
    EXPECT_EQ(SignInTo(failing), platform::SignInStatus::InternalError);
    platform::DesktopGameServices silent(Config(SignIn::None));
    driver.Seconds(60);
    EXPECT_FALSE(SignInTo(silent));
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/GameServicesToast"), nullptr);
}

TEST_F(DesktopGameServicesTest, AReportIsStoredUnderItsIdWithTheBestAndEveryScore) {
    platform::DesktopGameServices services(Config());
    // The answer is dropped here: had the sign-in failed, the reports below would not answer true.
    SignInTo(services);
    EXPECT_EQ(Report(services, 300), true);
    // The lower score comes second on purpose: best must stay at 300 while the list keeps both
    // scores in the order reported, with 120 at index 1.
    EXPECT_EQ(Report(services, 120), true);
    EXPECT_EQ(Report(services, 50, "quiz"), true);
    nlohmann::json stored = Stored();
    EXPECT_EQ(stored["endless"]["best"], 300);
    ASSERT_EQ(stored["endless"]["scores"].size(), 2u);
    EXPECT_EQ(stored["endless"]["scores"][1]["score"], 120);
    std::optional<engine::DateTime> time = engine::DateTime::ParseIso(stored["endless"]["scores"][1]["time"].get<std::string>());
    ASSERT_TRUE(time);
    // A local time stored in place of UTC would be off by the zone's offset, far more than the 60
    // seconds allowed for a slow run.
    EXPECT_LT(std::abs(engine::DateTime::UtcNow().SecondsSince(*time)), 60) << "a UTC time";
    EXPECT_EQ(stored["quiz"]["best"], 50);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game-services.json"})) << "no temporary file is left";
}

// One reason to refuse a report, with the other ruled out: ReportsSetToFail signs in, so only the
// config flag can refuse, and NotSignedIn leaves the flag off, so only the missing sign-in can.
struct RefusedCase {
    const char* name;
    bool failReports;
    bool signIn;
};

class RefusedReportTest : public DesktopGameServicesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedReportTest, AnswersFailureAndStoresNothing) {
    DesktopGameServicesConfig config = Config();
    config.failReports = GetParam().failReports;
    platform::DesktopGameServices services(config);
    if (GetParam().signIn) SignInTo(services);
    // Comparing with false also rules out an empty optional: a refused report still has to be
    // answered.
    EXPECT_EQ(Report(services, 300), false);
    EXPECT_FALSE(std::filesystem::exists(folder / "game-services.json"));
}

// The last argument names each run after its case. GoogleTest takes only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Reports, RefusedReportTest,
                         testing::Values(RefusedCase{"ReportsSetToFail", true, true}, RefusedCase{"NotSignedIn", false, false}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(DesktopGameServicesTest, AReportThatCannotBeWrittenAnswersFailure) {
    // A plain file stands where the parent folder should be, so nothing can be created below it,
    // whatever rights the test runs with.
    folder.Write("blocked", "a file where the folder should be");
    DesktopGameServicesConfig config = Config();
    config.file = folder / "blocked" / "game-services.json";
    platform::DesktopGameServices services(config);
    SignInTo(services);
    EXPECT_EQ(Report(services, 300), false);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(DesktopGameServicesTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    folder.Write("game-services.json", "{ not json");
    platform::DesktopGameServices services(Config());
    SignInTo(services);
    EXPECT_EQ(Report(services, 70), true);
    EXPECT_EQ(Stored()["endless"]["best"], 70);
    int aside = 0;
    // rfind with position 0 tests for a prefix, and the resulting bool adds 0 or 1. What follows
    // the prefix is left open.
    for (const std::string& name : folder.Names()) aside += name.rfind("game-services.json.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
}

TEST_F(DesktopGameServicesTest, TheStoredScoresCanBeLoadedTheBestFirst) {
    platform::DesktopGameServices services(Config());
    SignInTo(services);
    // The order 40, 400, 4 is sorted neither way, so only a real sort gives 400, 40, 4.
    for (long long score : {40, 400, 4}) Report(services, score);
    std::optional<platform::LeaderboardScores> loaded;
    services.LoadScores("endless", [&loaded](bool success, platform::LeaderboardScores scores) {
        // Set on success only, so the assertion on loaded catches both a failure and a missing
        // answer.
        if (success) loaded = std::move(scores);
    });
    std::vector<platform::GameServicesUser> users;
    services.LoadUsers({services.LocalUser().id, "someone-else"}, [&users](std::vector<platform::GameServicesUser> found) { users = found; });
    platform::LeaderboardScoreData top;
    // Asks for two of the three scores: the count still says 3, while the list stops after 400 and
    // 40.
    services.LoadTopScores("endless", 2, [&top](platform::LeaderboardScoreData data) { top = std::move(data); });
    driver.Frames(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->title, "endless");
    ASSERT_EQ(loaded->scores.size(), 3u);
    EXPECT_EQ(loaded->scores[0].formattedValue, "400");
    EXPECT_EQ(loaded->scores[2].value, 4);
    EXPECT_EQ(loaded->scores[0].userId, services.LocalUser().id);
    ASSERT_EQ(users.size(), 1u) << "only the local player has a profile";
    EXPECT_TRUE(top.valid);
    EXPECT_EQ(top.approximateCount, 3);
    ASSERT_EQ(top.scores.size(), 2u);
    EXPECT_EQ(top.scores[1].value, 40);
}

TEST_F(DesktopGameServicesTest, ThePlatformsLeaderboardScreenListsTheScoresAndClosesOnTheBackKey) {
    Load();
    platform::DesktopGameServices services(Config());
    SignInTo(services);
    Report(services, 90);
    // The better score is reported last, so the screen has to sort to show 150 first.
    Report(services, 150);
    services.ShowLeaderboardUI("endless");
    driver.Frames(1);
    std::vector<std::string> lines;
    for (const auto& info : automation.Tree())
        if (info.path.rfind("DontDestroyOnLoad/GameServicesLeaderboard/Card/Scores/Score", 0) == 0 && info.text) lines.push_back(*info.text);
    ASSERT_EQ(lines.size(), 2u);
    // The space after 150 is part of the prefix, so a longer number such as 1500 would not match.
    EXPECT_EQ(lines[0].rfind("150 ", 0), 0u) << lines[0];
    automation.KeyBack();
    driver.Frames(1);
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/GameServicesLeaderboard"), nullptr);
}

}  // namespace
