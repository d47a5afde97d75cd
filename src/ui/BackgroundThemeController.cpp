#include "ui/BackgroundThemeController.h"

#include "core/GameStateController.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ui/CanvasSystem.h"

void BackgroundThemeController::Refresh() {
    const std::string& id = GameStateController::Instance().IsCurrentThemeLight() ? themeLight : themeDark;
    const engine::Sprite* sprite = engine::CanvasSystem::renderer().Sprites().Find(id);
    // The shape is the width over the height: a sprite that is missing or has no height would give
    // none, so the picture shown and its shape stay.
    if (!sprite || sprite->image.height <= 0) {
        engine::Debug::LogWarning("The background sprite \"" + id + "\" of " + gameObject().name() +
                                  (sprite ? " has no height" : " is missing") + "; the previous picture stays");
        return;
    }
    if (engine::Image* image = background.Get()) image->sprite = id;
    if (engine::AspectRatioFitter* fitter = aspectRatioFitter.Get())
        fitter->aspectRatio = static_cast<float>(sprite->image.width) / static_cast<float>(sprite->image.height);
}
