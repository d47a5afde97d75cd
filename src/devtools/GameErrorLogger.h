#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "devtools/LogList.h"
#include "engine/Component.h"

// A scene's automatic error reporter: keeps the scene's log lines and, at an error-level line,
// posts them with a block describing the current game to the error-report form, at most once a
// minute of game time.
class GameErrorLogger : public engine::Component, public IDEVGameInfoHandler {
public:
    LogList allLogs;
    // The game block built last.
    std::string gameInfo;
    // The game time of the last post; a minute back at the start, so that the first error is posted.
    double timer = -60;

    // Posts every line kept so far with the live game's block, unless the last post is a minute old
    // or less.
    void SendLogs();
    void OnInit(PlayerData::CurrentGame& currentGameSettings, GameType gameType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Capture(const std::string& message, engine::LogType type);

    int logCallback = 0;
};
