#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Scene;
}

namespace scenes {

// The board, its tray, clock, pause, hint and restart controls, the overlays and the solved panel.
void BuildGameScene(engine::Scene& scene);
// The main menu: its pages (the first with the title, the balances, the daily tile, the rooms of
// progress and the launchers; the second with the daily calendar) and their tab bar, the endless
// run's panel, the start-up steps and the interstitial at the menu.
void BuildMainMenuScene(engine::Scene& scene);
// On top of the menu or the end screen: a button per difficulty, each starting a new casual game.
void BuildSelectDifficultyScene(engine::Scene& scene);
// The first-launch pages: welcome, the tutorial on its demo board, the ways to play; then the menu.
void BuildOnboardingScene(engine::Scene& scene);
// The developer's test bench of the game-services client; only tests open it.
void BuildGameServicesTestScene(engine::Scene& scene);
// On top of the menu: the player's flag and region (a button to "Region"), the World and Country
// tabs, the generated daily list and the player's own row below it.
void BuildLeaderboardScene(engine::Scene& scene);
// On top: one row per region, the player's marked; choosing one saves it at once.
void BuildRegionScene(engine::Scene& scene);
// The makers' board-shape editor: the shipped shapes page by page, a fresh lattice of a chosen size,
// cells toggled by a tap, a test fill and the post of a shape; only `equagrid --editor` opens it.
void BuildPuzzleCreatorScene(engine::Scene& scene);
// The template of the developer panel, over every scene once opened: its round button, which can be
// dragged, shows and hides the foldable sections (developer menu, game info in a game, log page,
// currencies, the hidden share per difficulty).
void BuildDevelopmentPanel(engine::GameObject& root);
// Opens the main menu alone on its first frame, leaving every other scene.
void BuildReloadScene(engine::Scene& scene);
// On top of the menu: five stars, Submit, and a link to the store's review page.
void BuildRateUsScene(engine::Scene& scene);
// On top: the medals of every counter, earned ones opaque; an earned one shows its medal again.
void BuildAchievementsScene(engine::Scene& scene);
// On top: the presentation of one medal, handed over by whoever opened it.
void BuildAchievementShowScene(engine::Scene& scene);
// The menu's page of the daily challenge: this month's calendar, its trophy, year and play button,
// on a page of the reference size above the menu's tab bar.
void BuildDailyCalendar(engine::GameObject& page);
// The menu's daily tile with today's date.
void BuildDailyTile(engine::GameObject& parent, engine::Vector2 position, std::function<void()> onClick);
// On top: the records of one difficulty at a time, and their reset after a question.
void BuildStatisticsScene(engine::Scene& scene);
// On top: a panel per year from 2024 with its month trophies.
void BuildTrophiesScene(engine::Scene& scene);
// On top: the balances, a reward-for-ad card for coins and one for hints, and a card that opens
// the wheel of fortune.
void BuildShopScene(engine::Scene& scene);
// On top: the prize wheel with its free-spin and ad-spin buttons, their countdowns, the too-early
// notice and the prize won.
void BuildWheelOfFortuneScene(engine::Scene& scene);

}  // namespace scenes
