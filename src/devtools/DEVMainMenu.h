#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The developer menu: replays the last game recorded by the panel, sends the whole log to the
// developer-log form and raises a test error.
class DEVMainMenu : public engine::Component {
public:
    engine::Handle<engine::Button> playDEVButton;
    engine::Handle<engine::Text> recentGameLabel;

    // The replay is offered once a game has been recorded.
    void Refreshnfo();
    void Play();
    void SendLogs();
    void TestError();

protected:
    void OnEnable() override { Refreshnfo(); }
};
