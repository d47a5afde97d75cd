#include <string>

#include "devtools/DEVGameInfo.h"
#include "devtools/DEVLogs.h"
#include "devtools/DEVMainMenu.h"
#include "devtools/DEVShop.h"
#include "devtools/DebugAddCurrency.h"
#include "devtools/DebugPercentController.h"
#include "devtools/DevelopmentController.h"
#include "devtools/qorvel/DEVFoldingPanel.h"
#include "devtools/qorvel/QorvelManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr float kRowWidth = 900;
constexpr engine::Vector2 kButton{kRowWidth, 112};

// A column whose rows take their preferred heights (a column's, a text's) at once, on the frame
// a section folds or a text grows.
void Column(engine::VerticalLayoutGroup& column, float spacing) {
    column.spacing = spacing;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childControlHeight = true;
}

void Column(GameObject& object, float spacing) { Column(object.AddComponent<engine::VerticalLayoutGroup>(), spacing); }

// A foldable section: a header that folds it, and the returned column of its rows.
GameObject& Section(GameObject& sections, const std::string& name, const std::string& titleKey, bool folded,
                    const std::string& onlyInScene = "") {
    GameObject& section = Rect(sections, name, {960, 0});
    Column(section, 12);
    auto& folding = section.AddComponent<qorvel::DEVFoldingPanel>();
    folding.mainPanel = &section;
    folding.isFolded = folded;
    folding.isActiveOnCertainScene = !onlyInScene.empty();
    folding.sceneName = onlyInScene;

    GameObject& header = Rect(section, "Header", {960, 104});
    Panel(header, ColorThemeEnum::Background, 20);
    header.AddComponent<engine::Button>().onClick.Add([&folding] { folding.ToggleFold(); });
    LocalizedLabel(Rect(header, "Title", {780, 104}, {-60, 0}), titleKey, 44, ColorThemeEnum::Font, true,
                   engine::TextAnchor::MiddleLeft);
    folding.foldIcon = &Icon(header, "Fold", "arrow_right", 56, ColorThemeEnum::Accent, {420, 0}).gameObject();

    GameObject& content = Rect(section, "Content", {kRowWidth, 0});
    Column(content, 12);
    folding.content = &content;
    return content;
}

engine::Text& Note(GameObject& parent, const std::string& name, const std::string& key, float size) {
    engine::Text& text = LocalizedLabel(Rect(parent, name, {kRowWidth, 60}), key, size, ColorThemeEnum::FontDescription, false,
                                        engine::TextAnchor::MiddleLeft);
    text.wrapping = true;
    return text;
}

void DeveloperMenu(GameObject& sections) {
    GameObject& rows = Section(sections, "DeveloperMenu", "DevMenu", false);
    auto& menu = rows.AddComponent<DEVMainMenu>();
    menu.recentGameLabel = &Note(rows, "RecentGame", "DevNoRecentGame", 34);
    menu.playDEVButton = &TextButton(rows, "Replay", "DevReplay", kButton, {}, true, [&menu] { menu.Play(); });
    TextButton(rows, "Refresh", "DevRefresh", kButton, {}, false, [&menu] { menu.Refreshnfo(); });
    TextButton(rows, "SendLogs", "DevSendLogs", kButton, {}, false, [&menu] { menu.SendLogs(); });
    TextButton(rows, "TestError", "DevTestError", kButton, {}, false, [&menu] { menu.TestError(); });
}

// The recorder and the log capture sit on the panel's root, which is never hidden, so that they
// work from the panel's opening whatever is folded or hidden.
void GameInfo(GameObject& root, GameObject& sections) {
    GameObject& rows = Section(sections, "GameInfo", "DevGameInfo", false, "Game");
    root.AddComponent<DEVGameInfo>().textLabel = &Note(rows, "Info", "DevNoGameInfo", 34);
}

void LogPage(GameObject& root, GameObject& sections) {
    GameObject& rows = Section(sections, "Log", "DevLog", true);
    auto& logs = root.AddComponent<DEVLogs>();
    logs.isNeedToBeColored = true;
    TextButton(rows, "Send", "DevSendReport", kButton, {}, false, [&logs] { logs.SendLogs(); });
    engine::Text& lines = Label(Rect(rows, "Lines", {kRowWidth, 60}), "", 24, ColorThemeEnum::Font, false, engine::TextAnchor::UpperLeft);
    lines.wrapping = true;
    logs.label = &lines;
}

void Currencies(GameObject& sections) {
    GameObject& rows = Section(sections, "Currencies", "DevCurrencies", true);
    auto& shop = rows.AddComponent<DEVShop>();
    TextButton(rows, "AddCoins", "DevAddCoins", kButton, {}, false, [&shop] { shop.AddCoins(); });
    TextButton(rows, "AddHint", "DevAddHint", kButton, {}, false, [&shop] { shop.AddHints(); });
    const std::tuple<const char*, const char*, Currency, int> saved[] = {
        {"AddCoinsSaved", "DevAddCoinsSaved", Currency::Coins, 1000}, {"AddHintsSaved", "DevAddHintsSaved", Currency::Hints, 10}};
    for (const auto& [name, key, currency, amount] : saved) {
        engine::Button& button = TextButton(rows, name, key, kButton, {}, false, {});
        auto& add = button.gameObject().AddComponent<DebugAddCurrency>();
        add.currency = currency;
        add.value = amount;
        button.onClick.Add([&add] { add.Add(); });
    }
}

void HiddenShares(GameObject& sections) {
    GameObject& rows = Section(sections, "HiddenShare", "DevHiddenShare", true);
    const std::pair<Difficulty, const char*> difficulties[] = {
        {Difficulty::Easy, "Easy"}, {Difficulty::Normal, "Medium"}, {Difficulty::Hard, "Hard"}, {Difficulty::Insane, "Expert"}};
    for (const auto& [difficulty, key] : difficulties) {
        GameObject& row = Rect(rows, key, {kRowWidth, 100});
        LocalizedLabel(Rect(row, "Name", {220, 100}, {-340, 0}), key, 36, ColorThemeEnum::Font, true, engine::TextAnchor::MiddleLeft);
        auto& share = row.AddComponent<DebugPercentController>();
        share.difficulty = difficulty;
        engine::Slider& slider = SliderBar(row, "Slider", {440, 24}, {20, 0}, 0, 100, false);
        slider.onValueChanged.Add([&share](float) { share.OnChange(); });
        share.slider = &slider;
        share.percentLabel = &Label(Rect(row, "Percent", {140, 100}, {380, 0}), "", 36, ColorThemeEnum::Font, true,
                                    engine::TextAnchor::MiddleRight);
    }
}
}  // namespace

void BuildDevelopmentPanel(GameObject& root) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 200;
    root.AddComponent<qorvel::QorvelManager>();
    GameObject& area = SafeArea(root);

    GameObject& panel = Rect(area, "Panel", {1000, 1360}, {0, 40});
    Panel(panel, ColorThemeEnum::BackgroundPanels, 32, true);
    GameObject& sections = ScrollList(panel, "Sections", {960, 1320}, {0, 0}, 16, 0);
    sections.GetComponent<engine::VerticalLayoutGroup>()->childControlHeight = true;
    DeveloperMenu(sections);
    GameInfo(root, sections);
    LogPage(root, sections);
    Currencies(sections);
    HiddenShares(sections);

    // Below the panel, above the menu's tab bar, over the foot of the tray that tiles seldom reach.
    GameObject& button = Rect(area, "Button", {140, 140}, {426, -720});
    Panel(button, ColorThemeEnum::Accent, 70, true);
    Icon(button, "Icon", "gear", 80, Hex("#FFFFFF"));
    auto& controller = button.AddComponent<DevelopmentController>();
    controller.mainCanvas = &canvas;
    controller.devPanel = &panel;
}

}  // namespace scenes
