/*
 * Tries out the game services: signs in, posts a growing test score, and loads or opens one
 * leaderboard. Requests answer through callbacks, and those that need the controller hold a handle
 * to it and stop if it has gone. Only a successful sign-in sets isSignedIn, which decides whether
 * PostScore sends anything and whether OpenCertainLeaderboard shows the board. Loaded results go
 * to the log.
 */
#include "progression/GameServicesController.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "progression/AndroidLeaderboard.h"

namespace {
// Initialising this constant runs the lambda, which registers the hook during static
// initialisation. The test score is static and outlives each controller, so the hook has to set it
// back to 0.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { GameServicesController::testValue = 0; });
    return true;
}();
}  // namespace

GameServicesController::GameServicesController(std::unique_ptr<platform::IGameServices> client, std::string leaderboardId)
    : client(std::move(client)), leaderboardId(std::move(leaderboardId)) {}

void GameServicesController::SignIn() {
    client->Authenticate([self = Self()](platform::SignInStatus status) {
        if (GameServicesController* controller = self.Get())
            if (AndroidLeaderboard::LogAuthentication(status)) controller->isSignedIn = true;
    });
}

void GameServicesController::OpenLeaderboard() {
    client->LoadScores(leaderboardId, [self = Self()](bool success, platform::LeaderboardScores scores) {
        GameServicesController* controller = self.Get();
        if (!controller) return;
        if (!success) {
            engine::Debug::Log("Error retrieving leaderboard");
            return;
        }
        std::vector<std::string> userIds;
        for (const platform::GameServicesScore& score : scores.scores) userIds.push_back(score.userId);
        // The second request needs the user ids from the first. The scores are captured by copy
        // because the outer callback's parameter may be gone when the users arrive, and the handle
        // is tested again because the controller may be gone too.
        controller->client->LoadUsers(userIds, [self, scores](std::vector<platform::GameServicesUser> users) {
            if (!self.Get()) return;
            std::string status = "[Status] " + engine::Format("Leaderboard loading: {0} count = {1}", scores.title, scores.scores.size());
            for (const platform::GameServicesScore& score : scores.scores) {
                // Stands when no loaded user has this id: an unmatched id 42 is listed as
                // **unk_42**.
                std::string name = "**unk_" + score.userId + "**";
                for (const platform::GameServicesUser& user : users)
                    if (user.id == score.userId) name = user.userName;
                status += "\n" + score.formattedValue + " by " + name;
            }
            engine::Debug::Log(status);
        });
    });
}

void GameServicesController::PostScore() {
    // Raised before the sign-in check, so dropped posts count as well: after one call while signed
    // out, the first score sent is 100.
    testValue += 50;
    if (!isSignedIn) {
        AndroidLeaderboard::LogNotConnected();
        return;
    }
    client->ReportScore(testValue, leaderboardId, [](bool success) {
        if (success)
            engine::Debug::Log("Posted new score to leaderboard");
        else
            engine::Debug::LogError("Unable to post new score to leaderboard");
    });
}

void GameServicesController::OpenCertainLeaderboard() {
    // While signed out, a call only starts the sign-in; the board opens on a later call, once the
    // sign-in has succeeded.
    if (isSignedIn)
        client->ShowLeaderboardUI(leaderboardId);
    else
        SignIn();
}

void GameServicesController::GetLeaderboard() {
    // Asks for 100 scores at most. The log gives the approximate total beside the number of scores
    // received, as the two can differ.
    client->LoadTopScores(leaderboardId, 100, [self = Self()](platform::LeaderboardScoreData data) {
        if (!self.Get()) return;
        engine::Debug::Log(engine::Format("[Test Leaderboard] Leaderboard data valid: {0}", data.valid));
        engine::Debug::Log(engine::Format("[Test Leaderboard] Approx:{0} have {1}", data.approximateCount, data.scores.size()));
        for (const platform::GameServicesScore& score : data.scores) engine::Debug::Log("[Test Leaderboard] " + score.userId);
    });
}
