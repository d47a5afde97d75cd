/*
 * Assembles the scene the game starts in: one root object for each configured module, the engine
 * services, rating and web form objects, the Init component, the loading screen and the save
 * warning. Module names from the editor data are looked up in a table of factories, and the
 * resulting handles are passed to Init together with the loading screen it reports to. The scene
 * chosen through SetFirstScene is kept in a static string and read during the build, so it has to
 * be set earlier.
 */
#include "scenes/StartupScene.h"

#include <functional>
#include <map>

#include "core/DataStorage.h"
#include "core/DontDesntroyInit.h"
#include "core/GameStateController.h"
#include "core/Init.h"
#include "core/InitializeEngineServices.h"
#include "core/LanguageController.h"
#include "core/MetricsController.h"
#include "core/SceneLoader.h"
#include "core/ServerTime.h"
#include "core/SoundManager.h"
#include "core/UtilityTool.h"
#include "devtools/WebForms.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/DesktopAppPlatform.h"
#include "platform/DesktopMobileAnalytics.h"
#include "platform/DesktopProductAnalytics.h"
#include "platform/DesktopReview.h"
#include "platform/Haptics.h"
#include "platform/PushClient.h"
#include "progression/LeaderboardController.h"
#include "scenes/EditorData.h"
#include "scenes/PlatformClients.h"
#include "scenes/UiKit.h"
#include "services/AdsController.h"
#include "services/AppRating.h"
#include "services/HapticController.h"
#include "services/NotificationsController.h"
#include "services/PushController.h"
#include "ui/SaveWarningBanner.h"

namespace scenes {

namespace {

using ModuleFactory = std::function<TraventCore::Module&(engine::GameObject&, const EditorData&)>;

// Gathers the three analytics clients and hands them over with the keys. Two of them get a file of
// their own in the persistent data folder.
MetricsController& MakeMetricsController(engine::GameObject& object, const StartupSettings& settings) {
    std::filesystem::path data = engine::Application::persistentDataPath();
    MetricsController::Clients clients{std::make_unique<platform::DesktopProductAnalytics>(),
                                       std::make_unique<platform::DesktopMobileAnalytics>(data / "mobile-analytics.jsonl"),
                                       std::make_unique<platform::DesktopAppPlatform>(data / "app-platform-analytics.jsonl")};
    // The clients are held by unique_ptr and cannot be copied, so the component has to take them
    // over by move.
    return object.AddComponent<MetricsController>(std::move(clients), settings.metricsKeys);
}

// The audio source sits on the same object as the manager, so the two share one lifetime.
SoundManager& MakeSoundManager(engine::GameObject& object) {
    auto& manager = object.AddComponent<SoundManager>();
    manager.soundSource = &object.AddComponent<engine::AudioSource>();
    return manager;
}

// Maps a module's type name to the function that adds it to an object. The names are the ones the
// editor data's module list uses, so renaming a key here means renaming it there. The table is
// built on the first call and shared by later ones; a new module needs an entry here before the
// list can name it.
const std::map<std::string, ModuleFactory>& Factories() {
    static const std::map<std::string, ModuleFactory> factories = {
        {"DataStorage", [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& { return o.AddComponent<DataStorage>(); }},
        {"GameStateController",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& { return o.AddComponent<GameStateController>(d.gameState); }},
        {"SceneLoader", [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& { return o.AddComponent<SceneLoader>(); }},
        {"ServerTime",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& {
             return o.AddComponent<ServerTime>(d.settings.isUsingCustomDate, d.settings.customDate);
         }},
        {"UtilityTool",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& { return o.AddComponent<UtilityTool>(d.animators); }},
        {"SoundManager", [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& { return MakeSoundManager(o); }},
        {"LanguageController",
         [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& { return o.AddComponent<LanguageController>(); }},
        {"MetricsController",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& { return MakeMetricsController(o, d.settings); }},
        {"AdsController",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& {
             // Each AdsController gets its own desktop SDK, configured apart from the controller's
             // own ad settings.
             return o.AddComponent<AdsController>(d.settings.ads, std::make_unique<platform::DesktopAdsSdk>(d.settings.adsSdk));
         }},
        {"NotificationsController",
         [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& {
             return o.AddComponent<NotificationsController>(MakeLocalNotifications());
         }},
        {"PushController",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& {
             return o.AddComponent<PushController>(d.settings.pushAppID, std::make_unique<platform::DesktopPushClient>(),
                                                   MakePermissions());
         }},
        {"HapticController",
         [](engine::GameObject& o, const EditorData&) -> TraventCore::Module& {
             return o.AddComponent<HapticController>(std::make_unique<platform::DesktopHaptics>());
         }},
        {"LeaderboardController",
         [](engine::GameObject& o, const EditorData& d) -> TraventCore::Module& {
             return o.AddComponent<LeaderboardController>(d.gameState.regionsData, MakeGameServices(d.settings.gameServices),
                                                          d.settings.leaderboardIds);
         }},
    };
    return factories;
}

// A centred title over a rounded bar on the light background; the bar only shows progress. It is
// drawn before the game state starts, so it keeps the Light theme.
InitializationSceneController& BuildLoadingScreen(engine::Scene& scene, const EditorData& data) {
    // Built from plain Light colours, not theme roles, so the kit adds no controller that would
    // recolour the screen when the theme changes.
    engine::GameObject& root = scene.CreateRoot("LoadingScreen");
    root.AddComponent<engine::Canvas>();
    ui::Panel(ui::Fill(root, "Background"), data.LightColor(ColorThemeEnum::Background), 0).raycastTarget = false;
    engine::GameObject& area = ui::SafeArea(root);
    ui::Label(ui::Rect(area, "Title", {984, 120}, {0, 120}), "Equagrid", 72, data.LightColor(ColorThemeEnum::Font), true);

    engine::Slider& bar = ui::ProgressBar(area, "ProgressBar", {720, 32}, {0, -48},
                                          data.LightColor(ColorThemeEnum::AccentInactive), data.LightColor(ColorThemeEnum::Accent));

    auto& loading = root.AddComponent<InitializationSceneController>();
    // The controller only borrows the slider, which lives in the same scene.
    loading.progressBar = &bar;
    return loading;
}

// Over every scene for the whole run, hidden until the save module finds that progress cannot be saved.
void BuildSaveWarning(engine::Scene& scene) {
    // The card's centre is at 960 - 48 - 160 = 752, so its top edge stands at 912, 48 below the
    // top of an area that reaches up to 960.
    constexpr engine::Vector2 size{984, 320};
    engine::GameObject& root = scene.CreateRoot("SaveWarning");
    // The banner has to outlive the start-up scene, since a save can fail in a later one.
    root.AddComponent<DontDesntroyInit>();
    // Above the on-top scenes in this program's shop, statistics and trophies, which use order 30.
    root.AddComponent<engine::Canvas>().sortingOrder = 100;
    auto& warning = root.AddComponent<SaveWarningBanner>();

    engine::GameObject& card = ui::Rect(ui::SafeArea(root), "Banner", size, {0, 960 - 48 - size.y / 2});
    ui::Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    // The tap handler keeps a handle, not a bare pointer, and does nothing once the component is
    // gone.
    engine::Handle<SaveWarningBanner> banner(&warning);
    card.AddComponent<engine::Button>().onClick.Add([banner] {
        if (SaveWarningBanner* shown = banner.Get()) shown->Dismiss();
    });
    // The stripe is centred at -456 and 12 wide, so it ends at -450; at 248 high it stays 36 clear
    // of the card's top and bottom.
    ui::Panel(ui::Rect(card, "Stripe", {12, size.y - 72}, {-size.x / 2 + 36, 0}), ui::Hex("#E5484D"), 6);
    ui::Icon(card, "Close", "cross", 40, ColorThemeEnum::FontDescription, {size.x / 2 - 60, size.y / 2 - 60});
    // Between the stripe and the close mark.
    const float left = -size.x / 2 + 66, right = size.x / 2 - 96;
    // With left at -426 and right at 396 the text box is 822 wide and centred at -15. That leaves
    // 24 after the stripe and 16 before the close mark, which starts at 412.
    const float textX = (left + right) / 2, textWidth = right - left;
    // One line, smaller where the language needs it.
    ui::OneLine(ui::LocalizedLabel(ui::Rect(card, "Title", {textWidth, 60}, {textX, 100}), "SaveWarningTitle", 44,
                                   ColorThemeEnum::Font, true, engine::TextAnchor::MiddleLeft),
                32);
    // The warning takes the LocalizedText that LocalizedLabel put beside the text, not the text
    // itself, so the reason can change by key and still follow the language. The key given here is
    // the starting one.
    warning.reason = ui::LocalizedLabel(ui::Rect(card, "Reason", {textWidth, 100}, {textX, 8}), "SaveWarningOther", 34,
                                        ColorThemeEnum::Font, false, engine::TextAnchor::MiddleLeft)
                         .gameObject()
                         .GetComponent<engine::LocalizedText>();
    engine::Text& folder = ui::Label(ui::Rect(card, "Folder", {textWidth, 56}, {textX, -100}), "", 28,
                                     ColorThemeEnum::FontDescription, false, engine::TextAnchor::MiddleLeft);
    // A long path takes a second line at a smaller size.
    folder.autoSize = true;
    // The largest size equals the label's own 28, so the path can only shrink, down to 20.
    folder.fontSizeMin = 20;
    folder.fontSizeMax = 28;
    warning.folder = &folder;
    warning.banner = &card;
    // Only the card is hidden. The root stays active, and with it the SaveWarningBanner that has
    // to bring the card up.
    card.SetActive(false);
}

// A function-local static, created on first use, so SetFirstScene can be called before any scene
// exists. It stays empty until then.
std::string& FirstScene() {
    static std::string scene;
    return scene;
}

}  // namespace

void SetFirstScene(std::string scene) { FirstScene() = std::move(scene); }

// Taken from the factory table, so the two cannot drift apart. The names come in the map's sorted
// order, not in the order the modules start.
const std::vector<std::string>& KnownModules() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, factory] : Factories()) all.push_back(name);
        return all;
    }();
    return names;
}

// The module objects come first because Init needs their handles; the loading screen comes before
// its pointer is given to Init.
void BuildStartupScene(engine::Scene& scene) {
    const EditorData& data = EditorData::Get();
    std::vector<engine::Handle<TraventCore::Module>> modules;
    for (const ModuleList::Entry& entry : data.moduleList.modules) {
        // An entry whose name is not in the table makes at() throw std::out_of_range, which stops
        // the build instead of leaving a module out. Each entry gets a root object named after it.
        TraventCore::Module& module = Factories().at(entry.module)(scene.CreateRoot(entry.module), data);
        // Priority and the parallel flag come from the list, not from the module's class, so the
        // start order can be changed in the data alone.
        module.Priority = entry.priority;
        module.needParallelInit = entry.needParallelInit;
        modules.emplace_back(&module);
    }

    engine::GameObject& services = scene.CreateRoot("EngineServices");
    // Kept across scene changes, like the rating and web form objects below.
    services.AddComponent<DontDesntroyInit>();
    services.AddComponent<InitializeEngineServices>(std::make_unique<platform::DesktopOnlineServices>()).environment =
        data.settings.environment;
    // One review component for the run: the flow a rating starts outlives the scenes it replaces.
    engine::GameObject& review = scene.CreateRoot("AppRating");
    review.AddComponent<DontDesntroyInit>();
    auto& rating = review.AddComponent<AppRating>();
    // The lambda holds its own copy of the review settings and makes a new manager on every call.
    rating.makeReviewManager = [config = data.settings.review] { return std::make_unique<platform::DesktopReviewManager>(config); };
    rating.storePageAddress = data.settings.storePageAddress;

    engine::GameObject& webForms = scene.CreateRoot("WebForms");
    webForms.AddComponent<DontDesntroyInit>();
    webForms.AddComponent<WebForms>(data.settings.webForms);

    auto& init = scene.CreateRoot("Init").AddComponent<Init>();
    // The local list is empty after the move; the handles stay in the order of the editor data.
    init.modulesInstances = std::move(modules);
    InitializationSceneController& loading = BuildLoadingScreen(scene, data);
    // An empty name leaves the choice of the next scene to the game.
    loading.firstScene = FirstScene();
    init.initializationSceneController = &loading;
    BuildSaveWarning(scene);
}

}  // namespace scenes
