#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The board, its tray, clock, pause, hint and restart controls, the overlays and the solved panel.
void BuildGameScene(engine::Scene& scene);
// Until the main menu is built: one button per difficulty and a Continue button for a saved game.
void BuildMainMenuScene(engine::Scene& scene);
// Until the onboarding pages are built: a welcome page with the rules and a button to the menu.
void BuildOnboardingScene(engine::Scene& scene);
// Until the shop is built: an empty page on top with a close button.
void BuildShopScene(engine::Scene& scene);

}  // namespace scenes
