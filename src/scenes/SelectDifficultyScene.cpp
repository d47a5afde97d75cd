#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "menu/StartGame.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

using namespace scenes::ui;

void BuildSelectDifficultyScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>().sortingOrder = 30;
    OnTopShell(root);
    engine::GameObject& card = Dialog(root, "Difficulty", {840, 900});
    engine::Text& title = LocalizedLabel(Rect(card, "Title", {580, 100}, {-40, 340}), "ChooseDifficulty", 52,
                                         ColorThemeEnum::Font, true, engine::TextAnchor::MiddleLeft);
    // Some languages need more room than the card's width.
    title.wrapping = false;
    title.autoSize = true;
    title.fontSizeMin = 32;
    title.fontSizeMax = 52;
    CloseButton(card, {336, 340});

    const std::pair<Difficulty, const char*> difficulties[] = {
        {Difficulty::Easy, "Easy"}, {Difficulty::Normal, "Medium"}, {Difficulty::Hard, "Hard"}, {Difficulty::Insane, "Expert"}};
    float y = 170;
    for (const auto& [difficulty, key] : difficulties) {
        engine::Button& button = TextButton(card, key, key, {660, 132}, {0, y}, false, {});
        StartGame* start = &button.gameObject().AddComponent<StartGame>();
        start->difficultyToSet = difficulty;
        button.onClick.Add([start] { start->Play(); });
        y -= 160;
    }
}

}  // namespace scenes
