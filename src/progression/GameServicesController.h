#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "platform/GameServices.h"

// A developer's test bench for the game-services client, wired to the buttons of a test scene; the
// game never calls it. Every operation uses the endless leaderboard.
class GameServicesController : public engine::Component {
public:
    GameServicesController(std::unique_ptr<platform::IGameServices> client, std::string leaderboardId);

    bool isSignedIn = false;
    // Left as the scene made it.
    engine::Handle<engine::Text> label;
    // Grows by 50 at every post.
    static inline long long testValue = 0;

    void OpenLeaderboard();
    void PostScore();
    void OpenCertainLeaderboard();
    void GetLeaderboard();

protected:
    // Signs in as the leaderboard adapter does.
    void Start() override { SignIn(); }

private:
    void SignIn();
    engine::Handle<GameServicesController> Self() { return engine::Handle<GameServicesController>(this); }

    std::unique_ptr<platform::IGameServices> client;
    std::string leaderboardId;
};
