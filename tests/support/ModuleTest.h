#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Assets.h"
#include "core/DataStorage.h"
#include "core/ModuleManager.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

// An engine test with a loaded scene to hold module objects and a scratch data folder; the shipped
// settings and string tables are loaded.
class ModuleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(data.path.string());
        Assets::LoadSettingsAndStrings();
        engine::SceneManager::RegisterScene("Modules", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Modules");
        engine::SceneManager::ApplyPending();
    }

    // A module object of its own, as the start-up scene holds them.
    template <class T, class... Args>
    T& AddModule(const std::string& name, Args&&... args) {
        return engine::SceneManager::GetActiveScene()->CreateRoot(name).AddComponent<T>(std::forward<Args>(args)...);
    }

    // Starts the modules in their order and steps frames until the last one is done.
    void StartModules(const std::vector<TraventCore::Module*>& modules) {
        bool done = false;
        TraventCore::ModuleManager manager(modules);
        int handler = TraventCore::ModuleManager::OnAllInitialized.Add([&done] { done = true; });
        TraventCore::ModuleManager::StartInitialize();
        for (int frame = 0; !done && frame < 600; ++frame) driver.Frames(1);
        TraventCore::ModuleManager::OnAllInitialized.Remove(handler);
        ASSERT_TRUE(done) << "the modules did not finish starting";
    }

    // A root object of the active scene wired while inactive, so its components wake together once
    // it is, as a scene's builder leaves them.
    engine::GameObject& Built(const std::string& name, const std::function<void(engine::GameObject&)>& wire) {
        engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateRoot(name);
        object.SetActive(false);
        wire(object);
        object.SetActive(true);
        return object;
    }

    // The save module alone, started over whatever the data folder holds.
    DataStorage& StartDataStorage() {
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        StartModules({&storage});
        return storage;
    }

    std::string SaveFileText() const { return ScratchFolder::Read(data / "PlayerData.json"); }

    ScratchFolder data;
};
