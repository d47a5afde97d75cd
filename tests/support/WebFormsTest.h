#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "devtools/WebForms.h"
#include "support/ModuleTest.h"
#include "support/TestHttpServer.h"

// The save and game-state modules started, and a scene to hold the form client and the components
// that post through it.
class WebFormsTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto& storage = AddModule<DataStorage>("DataStorage");
        auto& state = AddModule<GameStateController>("GameStateController");
        StartModules({&storage, &state});
    }

    // The running form client, every form of it posting to `url`.
    void StartWebForms(const std::string& url) {
        WebForms::Endpoints endpoints;
        endpoints.fill(url);
        engine::SceneManager::GetActiveScene()->CreateRoot("WebForms").AddComponent<WebForms>(endpoints);
    }

    template <class T>
    T& Add(const std::string& name) {
        return engine::SceneManager::GetActiveScene()->CreateRoot(name).AddComponent<T>();
    }

    // A frame that moves the game clock by `seconds`.
    static void Frame(double seconds = 0) { engine::Engine::Get().RunFrame(seconds); }

    // Frames that leave the game clock where it is until `done` holds, or ten seconds have passed.
    template <class Done>
    static void FramesUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int CountExactly(const std::string& message, engine::LogType type) const {
        int count = 0;
        for (const Line& line : logs) count += line.type == type && line.message == message;
        return count;
    }

    // The text of each error-report post: its body's one field, the report's.
    static std::vector<std::string> ErrorReports(const std::vector<TestHttpServer::Request>& requests) {
        std::vector<std::string> texts;
        for (const auto& request : requests) {
            auto fields = FormFields(request.body);
            EXPECT_EQ(fields.size(), 1u) << request.body;
            EXPECT_EQ(fields.front().first, "entry.2012485369");
            texts.push_back(fields.front().second);
        }
        return texts;
    }
};
