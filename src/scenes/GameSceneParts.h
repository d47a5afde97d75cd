#pragma once

#include "core/SoundManager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameController;
class GameWin;
class GameTimerController;
class HintController;

namespace scenes {

// The sounds of the scene "Game", read once.
struct GameSounds {
    SimpleSound placed, swap, hint, win, right, wrong, countdown;
};
const GameSounds& GameSceneSounds();

// The pieces of the scene "Game" that the modes show, hide and drive.
struct GameSceneParts {
    engine::GameObject& root;
    engine::GameObject& safeArea;
    engine::GameObject& topBar;
    engine::GameObject& sort;
    GameController& game;
    GameTimerController& timer;
    HintController& hint;
    // The end screen, whose next-stage, new-run and new-quiz buttons the modes bind.
    GameWin& win;
};

// The endless heads-up panel with its hearts, the answer button, the life and game-over panels.
void BuildEndlessMode(engine::Scene& scene, const GameSceneParts& parts);
// The quiz screen: time bar, equation, four answers and the score in the top bar.
void BuildQuizMode(const GameSceneParts& parts);

}  // namespace scenes
