#include "ui/ColorThemeController.h"

#include "core/GameStateController.h"

void ColorThemeController::Refresh() {
    // A piece shown before the game state starts (the start-up scene's banner) keeps the colour it
    // was built with, the Light one, until the first change of the theme.
    if (!GameStateController::Exists()) return;
    const GameStateController& state = GameStateController::Instance();
    engine::Color color = colorType != ColorThemeEnum::Custom ? state.GetCurrentTheme(colorType)
                          : state.IsCurrentThemeLight()        ? colorLight
                                                               : colorNight;
    if (engine::Image* image = content.Get()) image->color = color;
    if (engine::Text* text = contentText.Get()) text->color = color;
}
