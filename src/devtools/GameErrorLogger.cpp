/*
 * Collects log messages in a list of its own and lets an error trigger a post of the whole list.
 * The game block is built when a game is announced and built again from the live state at each
 * post. Both registrations must end with the object, because they refer to it by bare pointer.
 */
#include "devtools/GameErrorLogger.h"

#include "core/GameStateController.h"
#include "core/GameInfoText.h"
#include "devtools/WebForms.h"
#include "engine/Time.h"

namespace {
std::string GameBlock(const PlayerData::CurrentGame& game, GameType gameType) {
    return "[GameInfo]\n" + GameInfoText(game, gameType);
}
}  // namespace

void GameErrorLogger::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void GameErrorLogger::Start() {
    logCallback = engine::Log::AddCallback(
        [this](const std::string& message, const std::string&, engine::LogType type) { Capture(message, type); });
}

void GameErrorLogger::OnDestroy() {
    EventBusSystem::EventBus::Unsubscribe(this);
    engine::Log::RemoveCallback(logCallback);
}

void GameErrorLogger::Capture(const std::string& message, engine::LogType type) {
    // Added first, so that the error that triggers a post is part of it.
    allLogs.Add(LogLine(message, type));
    if (type == engine::LogType::Error) SendLogs();
}

void GameErrorLogger::SendLogs() {
    const double now = engine::Time::time();
    // After a post at 100 s, errors up to and including 160 s are only kept; one at 160.5 s is
    // posted together with them.
    if (now <= timer + 60) return;
    // Set before the form is sent, so an error logged during sending falls within the minute and
    // starts no second post.
    timer = now;
    const GameStateController& state = GameStateController::Instance();
    gameInfo = GameBlock(*state.currentGameSettings, state.gameType);
    allLogs.Add(gameInfo);
    StartCoroutine(SendForm(WebForm::ErrorReportForm, allLogs.Joined("\n"), engine::LogType::Warning, engine::LogType::Warning));
}

void GameErrorLogger::OnInit(PlayerData::CurrentGame& currentGameSettings, GameType gameType) {
    gameInfo = GameBlock(currentGameSettings, gameType);
}
