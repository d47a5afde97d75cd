/*
 * Builds the difficulty dialog, where one button per difficulty starts a game through its own
 * StartGame. The root's SceneController drives the entrance: its start and load events are passed
 * on to a DifficultySelectionController, which holds the buttons in order.
 */
#include <string>

#include "core/DifficultySettings.h"
#include "engine/ui/Canvas.h"
#include "menu/StartGame.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "ui/DifficultySelectionController.h"
#include "ui/SceneController.h"

namespace scenes {

using namespace scenes::ui;

void BuildSelectDifficultyScene(engine::Scene& scene) {
    engine::GameObject& root = OnTopRoot(scene, 30);
    // Dereferenced without a check, so OnTopRoot has to put a SceneController on the root.
    SceneController& shell = *root.GetComponent<SceneController>();
    engine::GameObject& card = Dialog(root, "Difficulty", {840, 900});
    OneLine(LocalizedLabel(Rect(card, "Title", {580, 100}, {-40, 340}), "ChooseDifficulty", 52, ColorThemeEnum::Font, true,
                           engine::TextAnchor::MiddleLeft),
            32);
    CloseButton(card, {336, 340});

    // The buttons enter one after another once the card has faded in, ending 40 below where they
    // are laid out here.
    auto* entrance = &card.AddComponent<DifficultySelectionController>();
    entrance->duration = 0.3f;
    entrance->durationOffset = 0.08f;
    shell.onSceneStart.Add([entrance] { entrance->OnSceneStart(); });
    shell.onSceneLoad.Add([entrance] { entrance->OnSceneLoaded(); });
    // Laid out higher by the drop, so that the buttons end at y = 170, 10, -150 and -310. With a
    // height of 132 and a step of 160, 28 stays free between them.
    float y = 170 + DifficultySelectionController::kEntranceDrop;
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane}) {
        // One key serves as both the object's name and the label's entry in the string table.
        const std::string key = DifficultyKey(difficulty);
        engine::Button& button = TextButton(card, key, key, {660, 132}, {0, y}, false, {});
        StartGame* start = &button.gameObject().AddComponent<StartGame>();
        start->difficultyToSet = difficulty;
        button.onClick.Add([start] { start->Play(); });
        // Easy goes in first and Insane last, the same order as from top to bottom; a button left
        // out of this list takes no part in the entrance.
        entrance->buttons.push_back({&button.gameObject(), &button.gameObject().AddComponent<engine::CanvasGroup>()});
        y -= 160;
    }
}

}  // namespace scenes
