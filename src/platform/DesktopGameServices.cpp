/*
 * Imitates a game service with a JSON file and callbacks answered through MainThreadTimer, each
 * tied to `life`. Authenticate sets signedIn, which ReportScore, LoadScores and LoadTopScores need
 * in order to succeed. Store and Scores both start from Read, so nothing is cached between calls
 * and the file is the only record. ShowLeaderboardUI draws directly from that file without
 * consulting signedIn.
 */
#include "platform/DesktopGameServices.h"

#include <algorithm>
#include <cstdlib>

#include "engine/DateTime.h"
#include "engine/FileStorage.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "platform/MainThreadTimer.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {

constexpr double kToastSeconds = 2;
// Far beyond what a run posts; a larger file is no file of ours.
constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;
// As many as the screen holds, the best first.
constexpr size_t kScoresShown = 14;

// Takes its object off the screen after a while of real time.
class DismissAfter : public engine::Component {
public:
    // A moment on the realtimeSinceStartup clock, in seconds, not a duration.
    double until = 0;

protected:
    void Update() override {
        if (engine::Time::realtimeSinceStartup() >= until) engine::GameObject::Destroy(&gameObject());
    }
};

// The platform's leaderboard screen: closed by its button or the back key.
class LeaderboardScreen : public engine::Component, public engine::IBackKeyHandler {
public:
    void Close() {
        gameObject().SetActive(false);
        engine::GameObject::Destroy(&gameObject());
    }
    void OnBackKey() override { Close(); }
};

void ShowSignedInToast() {
    using namespace overlay;
    Root("GameServicesToast", kNoteSortingOrder, [](engine::GameObject& root) {
        engine::GameObject& pill = Box(root, "Toast", {900, 120}, {0, 820});
        Paint(pill, "#1B2233", 60, false);
        KeyLabel(Fill(pill, "Label"), "SignedInGameServices", 40, "#FFFFFF", true);
        // Attached to the root rather than the pill, because DismissAfter destroys the object it
        // sits on.
        root.AddComponent<DismissAfter>().until = engine::Time::realtimeSinceStartup() + kToastSeconds;
    });
}

}  // namespace

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::InternalError: return "InternalError";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

void DesktopGameServices::Authenticate(std::function<void(SignInStatus status)> onAnswer) {
    // The callback is dropped uncalled here, so a caller must not depend on getting an answer.
    if (config.signInResult == DesktopGameServicesConfig::SignIn::None) return;
    MainThreadTimer::After(config.answerSeconds, life, [this, onAnswer = std::move(onAnswer)] {
        bool success = config.signInResult == DesktopGameServicesConfig::SignIn::Success;
        // Only ever goes from false to true; a failed attempt does not sign the player out.
        signedIn = signedIn || success;
        if (success) ShowSignedInToast();
        // A configured failure is reported as InternalError; Canceled is never answered here.
        if (onAnswer) onAnswer(success ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void DesktopGameServices::ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool success)> onAnswer) {
    MainThreadTimer::After(0, life, [this, score, leaderboardId, onAnswer = std::move(onAnswer)] {
        // The order matters: Store is reached only when signed in and not told to fail, so a
        // refused report leaves the file untouched.
        bool stored = signedIn && !config.failReports && Store(score, leaderboardId);
        if (onAnswer) onAnswer(stored);
    });
}

GameServicesUser DesktopGameServices::LocalUser() const {
    const char* user = std::getenv("USER");
    // The id is fixed while the name follows USER, so stored scores still belong to the player
    // when the name changes. An unset or empty USER gives "Player".
    return {"desktop-player", user && *user ? user : "Player"};
}

// An empty object means there is nothing stored yet and a new file may be written; nullopt means
// the existing content could not be dealt with and must not be overwritten. A missing file, or an
// unparsable one that was moved aside, gives the former.
std::optional<nlohmann::ordered_json> DesktopGameServices::Read() const {
    std::string path = config.file.string();
    if (!engine::FileStorage::Exists(path)) return nlohmann::ordered_json::object();
    std::string text;
    engine::FileError error;
    if (!engine::FileStorage::ReadAllText(path, kMaxFileBytes, text, error)) {
        engine::Debug::LogError("[Game services] " + error.message);
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON comes back as a discarded value, which is not an
    // object. Valid JSON of another kind, such as [], takes the same path.
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(text, nullptr, false);
    if (data.is_object()) return data;
    std::string movedTo;
    // If the move fails, returning an empty object would let the next Store replace the only copy.
    if (!engine::FileStorage::MoveAsideAsCorrupt(path, movedTo, error)) {
        engine::Debug::LogError("[Game services] " + path + " cannot be read and cannot be moved aside: " + error.message);
        return std::nullopt;
    }
    engine::Debug::LogWarning("[Game services] " + path + " could not be read; it is kept as " + movedTo);
    return nlohmann::ordered_json::object();
}

bool DesktopGameServices::Store(long long score, const std::string& leaderboardId) const {
    std::optional<nlohmann::ordered_json> data = Read();
    if (!data) return false;
    // The index operator adds a null entry for a new id; the next line turns that, or any other
    // non-object, into an empty board.
    nlohmann::ordered_json& board = (*data)[leaderboardId];
    if (!board.is_object()) board = nlohmann::ordered_json::object();
    // Falling back to `score` makes the first report the best. With a best of 120, a report of 90
    // leaves 120 in place but is still added to the list.
    long long best = board.value("best", score);
    board["best"] = std::max(best, score);
    // On a new board "scores" is null, which push_back turns into an array.
    board["scores"].push_back({{"score", score}, {"time", engine::DateTime::UtcNow().ToIsoString()}, {"userId", LocalUser().id}});
    engine::FileError error;
    // The whole document is written again, other leaderboards included, and the report counts as
    // stored only if that succeeds.
    if (engine::FileStorage::WriteAllTextSafely(config.file.string(), data->dump(2), error)) return true;
    engine::Debug::LogError("[Game services] The score for " + leaderboardId + " could not be stored: " + error.message);
    return false;
}

// An id with no board gives an empty list; nullopt is kept for a file that Read could not deal
// with.
std::optional<std::vector<GameServicesScore>> DesktopGameServices::Scores(const std::string& leaderboardId) const {
    std::optional<nlohmann::ordered_json> data = Read();
    if (!data) return std::nullopt;
    std::vector<GameServicesScore> scores;
    auto board = data->find(leaderboardId);
    if (board != data->end() && board->is_object() && board->contains("scores") && (*board)["scores"].is_array()) {
        for (const auto& entry : (*board)["scores"]) {
            // Entries without a whole-number score are skipped, so one odd entry, say a score of
            // 12.5, does not cost the rest of the list.
            if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer()) continue;
            long long value = entry["score"].get<long long>();
            scores.push_back({entry.value("userId", ""), value, std::to_string(value), entry.value("time", "")});
        }
    }
    // The stable sort keeps equal scores in file order, so the one reported earlier ranks higher.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    return scores;
}

void DesktopGameServices::LoadScores(const std::string& leaderboardId,
                                     std::function<void(bool success, LeaderboardScores scores)> onAnswer) {
    MainThreadTimer::After(0, life, [this, leaderboardId, onAnswer = std::move(onAnswer)] {
        // Not being signed in and an unreadable file both end as nullopt and answer failure with
        // an empty list. A board without scores answers success with an empty list.
        std::optional<std::vector<GameServicesScore>> scores = signedIn ? Scores(leaderboardId) : std::nullopt;
        if (onAnswer) onAnswer(scores.has_value(), LeaderboardScores{leaderboardId, scores.value_or(std::vector<GameServicesScore>{})});
    });
}

void DesktopGameServices::LoadUsers(const std::vector<std::string>& userIds,
                                    std::function<void(std::vector<GameServicesUser> users)> onAnswer) {
    MainThreadTimer::After(0, life, [this, userIds, onAnswer = std::move(onAnswer)] {
        std::vector<GameServicesUser> users;
        GameServicesUser local = LocalUser();
        // Only the local player is known. Other ids are left out without an error, so the answer
        // holds one user at most and can be shorter than the request.
        if (std::find(userIds.begin(), userIds.end(), local.id) != userIds.end()) users.push_back(local);
        if (onAnswer) onAnswer(std::move(users));
    });
}

void DesktopGameServices::LoadTopScores(const std::string& leaderboardId, int count,
                                        std::function<void(LeaderboardScoreData data)> onAnswer) {
    MainThreadTimer::After(0, life, [this, leaderboardId, count, onAnswer = std::move(onAnswer)] {
        LeaderboardScoreData data;
        if (std::optional<std::vector<GameServicesScore>> scores = signedIn ? Scores(leaderboardId) : std::nullopt) {
            data.valid = true;
            // Taken before the list is cut: with 20 stored scores and a count of 5, this says 20
            // while five scores are returned.
            data.approximateCount = static_cast<long long>(scores->size());
            // A negative count is treated as 0; without the clamp its conversion to size_t would
            // ask for an enormous list.
            if (static_cast<int>(scores->size()) > count) scores->resize(static_cast<size_t>(std::max(count, 0)));
            data.scores = std::move(*scores);
        }
        if (onAnswer) onAnswer(std::move(data));
    });
}

void DesktopGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    using namespace overlay;
    // An unreadable file shows as an empty board, so the screen opens either way.
    std::vector<GameServicesScore> scores = Scores(leaderboardId).value_or(std::vector<GameServicesScore>{});
    // One name serves every row, since Store files each score under the local user's id.
    std::string userName = LocalUser().userName;
    engine::GameObject& root = Root("GameServicesLeaderboard", kFullScreenSortingOrder, [&](engine::GameObject& object) {
        Paint(Fill(object, "Backdrop"), "#0B0F19F0", 0, true);
        auto& screen = object.AddComponent<LeaderboardScreen>();
        engine::GameObject& card = Box(object, "Card", {900, 1400}, {0, 90});
        Paint(card, "#1B2233", 24, true);
        KeyLabel(Box(card, "Title", {820, 100}, {0, 610}), "Leaderboard", 64, "#FFFFFF", true);
        Label(Box(card, "Id", {820, 60}, {0, 530}), leaderboardId, 32, "#9CA3AF");
        // The 14 rows of 72 with 13 gaps of 8 take 1008 + 104 = 1112 of these 1120, so raising
        // kScoresShown needs a taller box.
        engine::GameObject& list = Box(card, "Scores", {820, 1120}, {0, -50});
        auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = 8;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        for (size_t i = 0; i < std::min(scores.size(), kScoresShown); ++i)
            Label(Box(list, "Score", {820, 72}), scores[i].formattedValue + "  " + userName + "  " + scores[i].date, 32, "#FFFFFF");
        // Sits on the screen below the card: the card ends at 90 - 700 = -610 and the button
        // starts at -760 + 66 = -694.
        PillButton(object, "Close", "Close", {600, 132}, {0, -760}, [&screen] { screen.Close(); });
    });
    engine::EventSystem::SetModal(root);
}

}  // namespace platform
