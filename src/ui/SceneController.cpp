/*
 * Runs a scene from entrance to exit. Start fires the start hook and fades in, and the load hook
 * follows when the fade completes. Back key and close button both end in GoBack, which fires the
 * close hook, then either opens another scene or fades out and unloads this one.
 */
#include "ui/SceneController.h"

#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiTweens.h"

void SceneController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void SceneController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void SceneController::Start() {
    onSceneStart.Invoke();
    engine::Handle<SceneController> self(this);
    // The handle lets the callback find out whether the shell still exists when the fade ends.
    Fade(true, [self] {
        if (SceneController* shell = self.Get()) shell->onSceneLoad.Invoke();
    });
}

void SceneController::OnBackKey() {
    // Unlike the close button, the back key is ignored while a fade runs.
    if (isCanClose_ && !isAnimationInProcess_) CloseIfTopmost();
}

void SceneController::OnClose() { CloseIfTopmost(); }

void SceneController::CloseIfTopmost() {
    std::vector<engine::Scene*> scenes = engine::SceneManager::GetLoadedScenes();
    if (!scenes.empty() && scenes.back()->name() == gameObject().scene()->name()) GoBack();
}

void SceneController::GoBack() {
    if (!isCanClose_ || isClosing_) return;
    // Set before the close hook runs, so a close requested from inside the hook returns at the
    // check above.
    isClosing_ = true;
    // A close during the entrance ends it where it stands: the load hook is not for a closing scene.
    if (fade_.IsActive()) {
        fade_.Kill();
        isAnimationInProcess_ = false;
    }
    onSceneClose.Invoke();
    if (isLoadAnotherScene) {
        SceneLoader::Instance().OpenScene(sceneToLoadOnExit, engine::LoadSceneMode::Single);
        return;
    }
    std::string sceneName = gameObject().scene()->name();
    Fade(false, [sceneName] { engine::SceneManager::UnloadScene(sceneName); });
}

// A scene that is the only one loaded appears and leaves without a fade.
bool SceneController::Fades() const { return canvasGroup.Get() && isHaveAnimation && engine::SceneManager::FullyLoadedSceneCount() != 1; }

void SceneController::Fade(bool fadeIn, std::function<void()> completed) {
    if (!Fades()) {
        // Without a fade the callback runs inside this call, so the load hook can fire before
        // Start returns.
        completed();
        return;
    }
    engine::CanvasGroup& group = *canvasGroup.Get();
    isAnimationInProcess_ = true;
    // A fade-out starts where the group stands: fully shown, or where a stopped entrance left it.
    if (fadeIn) group.alpha = 0;
    group.interactable = !fadeIn;
    engine::Handle<SceneController> self(this);
    engine::Handle<engine::CanvasGroup> faded(group);
    fade_ = engine::UiTweens::Fade(group, fadeIn ? 1.0f : 0.0f, duration)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self, faded, fadeIn, completed = std::move(completed)] {
                    // This may unload the scene, so the group and the shell are looked up again
                    // through their handles afterwards.
                    completed();
                    if (engine::CanvasGroup* group = faded.Get()) group->interactable = fadeIn;
                    if (SceneController* shell = self.Get()) shell->isAnimationInProcess_ = false;
                });
}

void Close::TryClose() {
    EventBusSystem::EventBus::RaiseEvent<ISceneCloseHandler>([](ISceneCloseHandler& h) { h.OnClose(); });
}
