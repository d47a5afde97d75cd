/*
 * Keeps the callbacks it is handed, so a test can fire the answers later and in its own order.
 * Sign-in holds one callback, while score reports pile up and are answered by index. The
 * leaderboard and user queries drop theirs, so code waiting on them gets no answer.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameServices.h"

// A scripted game-services client: it records what it is asked and answers only when the test does.
class FakeGameServices final : public platform::IGameServices {
public:
    struct Report {
        long long score;
        std::string leaderboardId;
        std::function<void(bool)> onAnswer;
    };

    int signIns = 0;
    std::vector<Report> reports;

    void Authenticate(std::function<void(platform::SignInStatus)> onAnswer) override {
        ++signIns;
        // A second sign-in replaces the callback of the first, which can then no longer be
        // answered.
        signIn = std::move(onAnswer);
    }
    void AnswerSignIn(platform::SignInStatus status) const {
        if (signIn) signIn(status);
    }
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> onAnswer) override {
        reports.push_back({score, leaderboardId, std::move(onAnswer)});
    }
    void AnswerReport(size_t index, bool success) const {
        // Answered reports stay in the list, so indexes hold; one past the end throws
        // std::out_of_range.
        if (reports.at(index).onAnswer) reports.at(index).onAnswer(success);
    }

    platform::GameServicesUser LocalUser() const override { return {"fake-player", "Fake"}; }
    void LoadScores(const std::string&, std::function<void(bool, platform::LeaderboardScores)>) override {}
    void LoadUsers(const std::vector<std::string>&, std::function<void(std::vector<platform::GameServicesUser>)>) override {}
    void LoadTopScores(const std::string&, int, std::function<void(platform::LeaderboardScoreData)>) override {}
    void ShowLeaderboardUI(const std::string&) override {}

private:
    std::function<void(platform::SignInStatus)> signIn;
};
