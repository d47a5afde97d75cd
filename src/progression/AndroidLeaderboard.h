#pragma once

#include <memory>
#include <string>

#include "platform/GameServices.h"
#include "progression/ISocialLeaderboard.h"

// The leaderboard ids of the game services, settings of the build.
struct LeaderboardIds {
    std::string endless;
    std::string quiz;
};

// The game-services adapter over the platform's client. Signed in once at start-up, never again; a
// post before the answer or after a failed sign-in is dropped with a warning.
class AndroidLeaderboard : public ISocialLeaderboard {
public:
    AndroidLeaderboard(std::shared_ptr<platform::IGameServices> client, LeaderboardIds ids);

    void Init() override { SignIn(); }
    void SignIn();
    void ProcessAuthentication(platform::SignInStatus status);
    void PostScore(LeaderboardTable leaderboard) override;

    // The sign-in answer's log line, shared with the game-services test component; true on success.
    static bool LogAuthentication(platform::SignInStatus status);
    static void LogNotConnected();

private:
    std::shared_ptr<platform::IGameServices> client;
    LeaderboardIds ids;
    bool isSignedIn = false;
    std::shared_ptr<int> life = std::make_shared<int>();
};
