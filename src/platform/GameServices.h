#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };
const char* SignInStatusName(SignInStatus status);

struct GameServicesUser {
    std::string id;
    std::string userName;
};

struct GameServicesScore {
    std::string userId;
    long long value = 0;
    std::string formattedValue;
    // ISO 8601, UTC.
    std::string date;
};

struct LeaderboardScores {
    std::string title;
    std::vector<GameServicesScore> scores;
};

struct LeaderboardScoreData {
    bool valid = false;
    long long approximateCount = 0;
    std::vector<GameServicesScore> scores;
};

// The platform's game-services client. Every answer arrives on the main thread; a sign-in may never
// be answered.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Authenticate(std::function<void(SignInStatus status)> onAnswer) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool success)> onAnswer) = 0;
    virtual GameServicesUser LocalUser() const = 0;
    virtual void LoadScores(const std::string& leaderboardId, std::function<void(bool success, LeaderboardScores scores)> onAnswer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<GameServicesUser> users)> onAnswer) = 0;
    // The best `count` public all-time scores.
    virtual void LoadTopScores(const std::string& leaderboardId, int count, std::function<void(LeaderboardScoreData data)> onAnswer) = 0;
    // The platform's own leaderboard screen, over the game.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace platform
