/*
 * Gives each service module class one registered instance and a timed, reported start-up.
 * Initialize registers the object, runs Init and starts a coroutine that later calls
 * ReportModuleInitialized, which moves the sequence on to the next module. A module ends its own
 * wait by calling MarkAsInitialized. The instance and the initialized flag are static per T, while
 * commonInitTime is one sum shared by all modules.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Stopwatch.h"
#include "engine/Task.h"
#include "engine/TypeName.h"

namespace TraventCore {

// The base of every long-lived service module. Priority and needParallelInit are editor data.
class Module : public engine::Component {
public:
    int Priority = 0;
    bool needParallelInit = false;
    static inline double commonInitTime = 0;

    virtual void Init() = 0;
    virtual void Initialize() = 0;
    int GetPriority() const { return Priority; }
    virtual std::string ModuleName() const = 0;
    std::string ToString() const { return gameObject().name() + " (" + ModuleName() + ")"; }
};

// Reports a finished module to the sequencer; defined with ModuleManager.
void ReportModuleInitialized(Module& module);

// The singleton base of a module class T: reachable through Instance from the moment its
// Initialize has registered it.
template <class T>
class ModuleInstance : public Module {
public:
    static T& Instance() {
        if (T* module = instance.Get()) return *module;
        throw std::runtime_error(
            engine::Format("You trying to get access. before the initialization of module {0} completed", TypeName()));
    }
    static bool Initialized() { return initialized; }
    static bool Exists() { return static_cast<bool>(instance); }

    void Initialize() override {
        RegisterReset();
        sw = engine::Stopwatch();
        sw.Start();
        engine::Debug::Log(TypeName() + " start initialize...");
        if (T* running = instance.Get()) {
            // A second object of a running module type: skipped, but reported so start-up goes on.
            engine::Debug::LogError(engine::Format("{0} is already running on {1}; the module on {2} is skipped",
                                                   TypeName(), running->gameObject().name(), gameObject().name()));
            // Waits a frame so that the next module is not started from inside this call.
            StartCoroutine(ReportNextFrame());
            return;
        }
        // Checked before registration, so a refused object never becomes the Instance.
        if (gameObject().parent()) throw std::runtime_error("Singleton must be 1 in hierarchy");
        // Registered before Init runs, so Init and whatever it calls can already use Instance. The
        // cast requires T to derive from ModuleInstance<T>.
        instance = engine::Handle<T>(static_cast<T*>(this));
        engine::SceneManager::DontDestroyOnLoad(gameObject());
        try {
            Init();
        } catch (const std::exception& e) {
            // Reported as done all the same, so one broken module cannot freeze start-up.
            engine::Debug::LogException(engine::Format("{0} failed to initialize: {1}", TypeName(), e.what()));
            // Ends the wait in WaitUntillInitialized, since a failed Init may never reach
            // MarkAsInitialized. The instance stays registered.
            initFailed = true;
        }
        // A parallel module reports after a fixed second whether or not it is ready, so later
        // modules can start before it is done. The others hold the sequence until they finish or
        // fail.
        StartCoroutine(needParallelInit ? WaitSafetime() : WaitUntillInitialized());
    }

    // An override has to lead to MarkAsInitialized, at once or from a later callback, or a module
    // that is not parallel keeps waiting.
    void Init() override { engine::Debug::LogError("Not developed yet"); }

    void MarkAsInitialized() {
        if (needParallelInit) engine::Debug::Log("PARALLEL INIT COMPLETE");
        sw.Stop();
        double elapsed = sw.ElapsedSeconds();
        // Times are summed even when they overlap: two parallel modules that take 0.5 s side by
        // side add 1.0 s.
        commonInitTime += elapsed;
        engine::Debug::Log(TypeName() + " initialized! " + engine::ToText(elapsed) + "s   total : " +
                           engine::ToText(commonInitTime) + "s");
        initialized = true;
    }

    std::string ModuleName() const override { return TypeName(); }

protected:
    static std::string TypeName() {
        return engine::DemangledTypeName(typeid(T));
    }

private:
    engine::Task WaitSafetime() {
        co_await engine::WaitForSeconds{1.0};
        ReportModuleInitialized(*this);
    }
    engine::Task WaitUntillInitialized() {
        co_await engine::WaitUntil{[this] { return initialized || initFailed; }};
        ReportModuleInitialized(*this);
    }
    engine::Task ReportNextFrame() {
        co_await engine::WaitForNextFrame{};
        ReportModuleInitialized(*this);
    }
    static void RegisterReset() {
        // One flag per T. The hook does not clear it, so the hook is added once per process.
        static bool registered = false;
        if (registered) return;
        registered = true;
        engine::Engine::AddResetHook([] {
            instance = nullptr;
            initialized = false;
        });
    }

    static inline engine::Handle<T> instance;
    static inline bool initialized = false;
    engine::Stopwatch sw;
    bool initFailed = false;
};

}  // namespace TraventCore
