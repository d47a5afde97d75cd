#include "board/GameController.h"
#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "devtools/GameErrorLogger.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "progression/AchievementsChecker.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/TimerAds.h"
#include "ui/PaletteController.h"
#include "ui/ThemePictures.h"

namespace scenes {

namespace {
using namespace scenes::ui;

void OpenGame(GameType gameType) {
    GameStateController::Instance().gameType = gameType;
    SceneLoader::Instance().OpenScene("Game", engine::LoadSceneMode::Single);
}

int LayoutCount() { return static_cast<int>(EditorData::Get().puzzles.puzzles.size()); }

// The first menu of a run shows no interstitial: the first may come a minute after launch.
constexpr int kInterstitialCooldown = 120;

// Until the menu runs its list of start-up steps, the achievement check is its one step, on the
// menu's first frame.
class StartupStep : public engine::Component {
public:
    std::function<void()> step;

protected:
    void Start() override { step(); }
};

void OpenOnTop(const char* scene) { SceneLoader::Instance().OpenScene(scene, engine::LoadSceneMode::Additive); }

// The daily tile and the buttons to the trophy room, the achievements and the statistics.
void Progression(engine::GameObject& root) {
    BuildDailyTile(root, {0, -660}, [] { OpenOnTop("Daily"); });
    IconButton(root, "Trophies", "trophy", {-300, -850}, [] { OpenOnTop("Trophies"); });
    IconButton(root, "Achievements", "medal", {0, -850}, [] { OpenOnTop("Achievements"); });
    IconButton(root, "Statistics", "stopwatch", {300, -850}, [] { OpenOnTop("Statistics"); });
    auto& checker = root.CreateChild("AchievementsChecker").AddComponent<AchievementsChecker>();
    checker.achievementsData = EditorData::Get().achievementsData;
    AchievementsChecker* owner = &checker;
    checker.gameObject().AddComponent<StartupStep>().step = [owner] { owner->Init(); };
}
}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Backdrop(root);
    Label(Rect(root, "Title", {984, 140}, {0, 640}), "Equagrid", 96, ColorThemeEnum::Font, true);
    LocalizedLabel(Rect(root, "Subtitle", {984, 80}, {0, 530}), "ChooseDifficulty", 40, ColorThemeEnum::FontDescription);
    root.CreateChild("TimerAds").AddComponent<TimerAds>().cooldown = kInterstitialCooldown;
    IconButton(root, "Leaderboard", "trophy", {426, 846},
               [] { SceneLoader::Instance().OpenScene("Leaderboard", engine::LoadSceneMode::Additive); });
    engine::Button& palette = IconButton(root, "Palette", ThemePictures::kPaletteIcon, {-426, 846}, {});
    PaletteController* themes = &palette.gameObject().AddComponent<PaletteController>();
    palette.onClick.Add([themes] { themes->ChangeColorTheme(); });

    const std::pair<Difficulty, const char*> difficulties[] = {
        {Difficulty::Easy, "Easy"}, {Difficulty::Normal, "Medium"}, {Difficulty::Hard, "Hard"}, {Difficulty::Insane, "Expert"}};
    float y = 300;
    for (const auto& [difficulty, name] : difficulties) {
        Difficulty chosen = difficulty;
        TextButton(root, name, name, {720, 132}, {0, y}, false, [chosen] {
            GameStateController::Instance().SetDifficultySettings(chosen);
            OpenGame(GameType::NewGame);
        });
        y -= 180;
    }
    engine::Button& resume = TextButton(root, "Continue", "Continue", {720, 132}, {0, y - 60}, true,
                                        [] { OpenGame(GameType::Continue); });
    resume.gameObject().SetActive(GameController::CanContinue(DataStorage::Instance().PlayerData.currentGame, LayoutCount()));
    Progression(root);
    scene.CreateRoot("GameErrorLogger").AddComponent<GameErrorLogger>();
}

}  // namespace scenes
