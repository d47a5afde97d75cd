#pragma once

#include <functional>
#include <string>

#include "core/EventInterfaces.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

// The shell of a scene: it fades a scene opened on top in and out, closes the topmost scene on the
// back key or a close button, can be kept from closing over the bus, and runs the scene's hooks at
// its start, at the end of its entrance and when it closes.
class SceneController : public engine::Component, public ISceneCloseHandler, public engine::IBackKeyHandler {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool isHaveAnimation = false;
    float duration = 0.2f;
    engine::Callbacks<> onSceneStart;
    engine::Callbacks<> onSceneLoad;
    engine::Callbacks<> onSceneClose;
    bool isLoadAnotherScene = false;
    std::string sceneToLoadOnExit;

    bool isCanClose() const { return isCanClose_; }
    bool isAnimationInProcess() const { return isAnimationInProcess_; }

    void OnClose() override;
    void OnSetIsCanClose(bool isCanClose) override { isCanClose_ = isCanClose; }
    // A back press that an overlay over every scene (a full-screen ad) took never arrives here.
    void OnBackKey() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Only the shell of the scene loaded last acts; the shells below ignore the same press.
    void CloseIfTopmost();
    void GoBack();
    void Fade(bool fadeIn, std::function<void()> completed);
    bool Fades() const;

    bool isCanClose_ = true;
    bool isAnimationInProcess_ = false;
    // Once set, the scene is on its way out: a second close would run the hook again and queue a
    // second unload, which would take another scene of the same name or fail.
    bool isClosing_ = false;
    engine::TweenHandle fade_;
};

// A close button: asks the shell of the topmost scene to close it.
class Close : public engine::Component {
public:
    // Button action.
    void TryClose();
};
