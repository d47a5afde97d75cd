#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/GameServices.h"

namespace platform {

// How the desktop stand-in answers; all of them settings.
struct DesktopGameServicesConfig {
    // The sign-in's answer; none leaves it unanswered.
    enum class SignIn { Success, Failure, None };
    SignIn signInResult = SignIn::Success;
    double answerSeconds = 0.5;
    // Every score report fails and nothing is stored.
    bool failReports = false;
    // "game-services.json" in the player's data folder.
    std::filesystem::path file;
};

// The game services on the desktop: the player signs in as the desktop's user ("Signed in to game
// services" shows at the top of the window for 2 s) and reported scores are kept in a file, per
// leaderboard id the best and every posted score with its UTC time:
//   {"<leaderboard id>": {"best": 120, "scores": [{"score": 120, "time": "2025-01-31T10:00:00Z", "userId": "..."}]}}
// The file is replaced through a temporary file; a report it cannot be stored in answers failure.
class DesktopGameServices final : public IGameServices {
public:
    explicit DesktopGameServices(DesktopGameServicesConfig config) : config(std::move(config)) {}

    void Authenticate(std::function<void(SignInStatus status)> onAnswer) override;
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool success)> onAnswer) override;
    GameServicesUser LocalUser() const override;
    void LoadScores(const std::string& leaderboardId, std::function<void(bool success, LeaderboardScores scores)> onAnswer) override;
    void LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<GameServicesUser> users)> onAnswer) override;
    void LoadTopScores(const std::string& leaderboardId, int count, std::function<void(LeaderboardScoreData data)> onAnswer) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

private:
    // The stored scores; none when the file exists but cannot be read (it is then moved aside).
    std::optional<nlohmann::ordered_json> Read() const;
    bool Store(long long score, const std::string& leaderboardId) const;
    // The scores of an id, the best first.
    std::optional<std::vector<GameServicesScore>> Scores(const std::string& leaderboardId) const;

    DesktopGameServicesConfig config;
    bool signedIn = false;
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace platform
