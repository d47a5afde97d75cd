/*
 * Builds the test bench on one canvas: a title, a status label and four buttons around a single
 * GameServicesController. The controller comes first, since the label is then assigned to it and
 * each button calls one of its methods.
 */
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "progression/GameServicesController.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/PlatformClients.h"
#include "scenes/UiKit.h"

namespace scenes {

using namespace scenes::ui;

void BuildGameServicesTestScene(engine::Scene& scene) {
    const StartupSettings& settings = EditorData::Get().settings;
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Panel(Fill(root, "Background"), ColorThemeEnum::Background, 0).raycastTarget = false;
    engine::GameObject& area = SafeArea(root);
    LocalizedLabel(Rect(area, "Title", {984, 120}, {0, 700}), "GameServicesTest", 64, ColorThemeEnum::Font, true);

    auto& controller = root.CreateChild("GameServices").AddComponent<GameServicesController>(
        MakeGameServices(settings.gameServices), settings.leaderboardIds.endless);
    controller.label = &Label(Rect(area, "Status", {984, 200}, {0, -420}), "", 36, ColorThemeEnum::FontDescription);
    // The actions copy this raw pointer, so the controller must live as long as the buttons; both
    // hang under the same root.
    GameServicesController* owner = &controller;
    // The first string, the object's name, matches the method called; the second can differ, as
    // with OpenLeaderboard and "LoadScores".
    TextButton(area, "OpenLeaderboard", "LoadScores", {720, 132}, {0, 400}, false, [owner] { owner->OpenLeaderboard(); });
    TextButton(area, "PostScore", "PostScore", {720, 132}, {0, 220}, true, [owner] { owner->PostScore(); });
    TextButton(area, "OpenCertainLeaderboard", "ShowLeaderboard", {720, 132}, {0, 40}, false,
               [owner] { owner->OpenCertainLeaderboard(); });
    TextButton(area, "GetLeaderboard", "LoadTopScores", {720, 132}, {0, -140}, false, [owner] { owner->GetLeaderboard(); });
}

}  // namespace scenes
