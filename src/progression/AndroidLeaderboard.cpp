/*
 * Signs in to the game services and posts the player's best scores to them. Init starts the
 * sign-in, whose answer arrives in a callback and sets the flag that PostScore checks. PostScore
 * takes the score from the save record, so a new record must be stored there before the call.
 */
#include "progression/AndroidLeaderboard.h"

#include <stdexcept>

#include "core/DataStorage.h"
#include "engine/Format.h"
#include "engine/Log.h"

AndroidLeaderboard::AndroidLeaderboard(std::shared_ptr<platform::IGameServices> client, LeaderboardIds ids)
    : client(std::move(client)), ids(std::move(ids)) {}

bool AndroidLeaderboard::LogAuthentication(platform::SignInStatus status) {
    if (status == platform::SignInStatus::Success) {
        engine::Debug::Log("[Game services] Signed in");
        return true;
    }
    engine::Debug::Log(std::string("[Game services] Not initialised: the sign-in answered ") + platform::SignInStatusName(status));
    return false;
}

void AndroidLeaderboard::LogNotConnected() {
    engine::Debug::LogWarning("[Game services] Not connected: the high score cannot be posted");
}

void AndroidLeaderboard::SignIn() {
    // The member life goes when the adapter is destroyed, which expires the weak pointer. An
    // answer arriving after that is ignored instead of using a dangling this.
    client->Authenticate([this, guard = std::weak_ptr<int>(life)](platform::SignInStatus status) {
        if (!guard.expired()) ProcessAuthentication(status);
    });
}

void AndroidLeaderboard::ProcessAuthentication(platform::SignInStatus status) {
    if (LogAuthentication(status)) isSignedIn = true;
}

void AndroidLeaderboard::PostScore(LeaderboardTable leaderboard) {
    const ::PlayerData& data = DataStorage::Instance().PlayerData;
    int score = 0;
    // Stays null when the value matches no case, which is how an invalid table is noticed after
    // the switch. That check comes before the sign-in check, so a bad value throws even while
    // signed out.
    const std::string* id = nullptr;
    switch (leaderboard) {
        case LeaderboardTable::Endless:
            score = data.endlessMaxScore;
            id = &ids.endless;
            break;
        case LeaderboardTable::Quiz:
            score = data.quizMaxScore;
            id = &ids.quiz;
            break;
    }
    if (!id)
        throw std::out_of_range(engine::Format("leaderboard: {0} is no leaderboard table", static_cast<int>(leaderboard)));
    if (!isSignedIn) {
        LogNotConnected();
        return;
    }
    std::string table(EnumName(leaderboard));
    // The callback owns a copy of the table name and does not use the adapter, so it can still log
    // after the adapter is gone.
    client->ReportScore(score, *id, [table](bool success) {
        if (success)
            engine::Debug::Log(engine::Format("Posted new score to leaderboard {0}", table));
        else
            engine::Debug::LogError(engine::Format("Unable to post new score to leaderboard {0}", table));
    });
}
