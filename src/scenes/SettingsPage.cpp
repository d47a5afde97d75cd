/*
 * Fills a page with a scrolling list of settings: profile, switches, theme, language and links.
 * Each section is a function that adds its objects to the list, and the order of the calls in
 * BuildSettingsPage is the order in the list. Controls follow one pattern: make the button, add a
 * component to its object, fill that component in, then let the click call it. The stored pointers
 * and captured references point into the same page.
 */
#include "scenes/SettingsPage.h"

#include <string>

#include "core/ProfilePanel.h"
#include "core/SceneLoader.h"
#include "devtools/DevelopmentMode.h"
#include "devtools/PrivacyPolicy.h"
#include "engine/Localization.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/SettingsKit.h"
#include "scenes/UiKit.h"
#include "ui/ChangeLanguage.h"
#include "ui/HorizontalLayoutUpdater.h"
#include "ui/PaletteController.h"
#include "ui/PlayerName.h"
#include "ui/PlayerNameController.h"
#include "ui/ThemePictures.h"
#include "ui/ThemeSelection.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr float kWidth = 936;
// Leaves 24 free on both sides of a card, so content runs from -444 to 444.
constexpr float kInner = kWidth - 48;

// A card of the page holding rows of a fixed height, one after another from its top.
GameObject& Section(GameObject& list, const std::string& name, float height) {
    // Has no position, as the list places its cards; the height must be right here, because the
    // rows inside are placed from it.
    GameObject& card = Rect(list, name, {kWidth, height});
    Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    return card;
}

float RowY(float sectionHeight, float rowHeight, int row, float top = 24) {
    // Measures down from the card's top edge to the centre of the row, with y growing upwards. For
    // a card 528 high with rows of 120, row 0 is at 264 - 24 - 60 = 180 and row 3 at -180.
    return sectionHeight / 2 - top - rowHeight / 2 - row * rowHeight;
}

void SectionTitle(GameObject& list, const std::string& name, const std::string& key) {
    LocalizedLabel(Rect(list, name, {kWidth - 48, 64}), key, 32, ColorThemeEnum::FontDescription, true,
                   engine::TextAnchor::LowerLeft);
}

void Profile(GameObject& list) {
    GameObject& card = Section(list, "Profile", 360);
    // The name in a row laid out once per redraw, centred.
    GameObject& header = Rect(card, "Header", {kInner, 100}, {0, 106});
    auto& row = header.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // The group sets the size of the name label as well as its place.
    row.childControlWidth = true;
    row.childControlHeight = true;
    auto& panel = header.AddComponent<ProfilePanel>();
    panel.horizontalLayoutGroup = &row;
    // Starts empty; ProfilePanel gets the label and the layout group together, since a new name
    // changes the width to be centred.
    panel.playerLabel = &OneLine(Label(Rect(header, "PlayerName", {kInner, 100}), "", 56, ColorThemeEnum::Font, true), 28);

    LocalizedLabel(Rect(card, "FieldTitle", {kInner, 48}, {0, 24}), "PlayerName", 32, ColorThemeEnum::FontDescription,
                   false, engine::TextAnchor::MiddleLeft);
    // The field spans -444 to 116 and the save button 164 to 444, so together they fill the inner
    // width with 48 between them.
    GameObject& field = Rect(card, "NameField", {560, 112}, {-164, -90});
    engine::Image& box = Panel(field, ColorThemeEnum::Background, 20);
    box.outlineWidth = 3;
    box.outlineColor = Hex("#B9C7E6");
    auto& input = field.AddComponent<engine::InputField>();
    // Takes the limit from PlayerName, so the field and the name's own rule can't drift apart.
    input.characterLimit = PlayerName::kMaxLength;
    GameObject& typed = Fill(field, "Text");
    engine::RectTransform::Of(typed).Stretch(24, 0, 24, 0);
    engine::Text& text = Label(typed, "", 40, ColorThemeEnum::Font, false, engine::TextAnchor::MiddleLeft);
    // Keeps a long name on one line, as the field has room for no second one.
    text.wrapping = false;
    input.textComponent = &text;
    GameObject& hint = Fill(field, "Placeholder");
    // The same insets as the typed text, so the hint stands exactly where typing begins.
    engine::RectTransform::Of(hint).Stretch(24, 0, 24, 0);
    input.placeholder = &LocalizedLabel(hint, "NamePlaceholder", 40, ColorThemeEnum::FontDescription, false,
                                        engine::TextAnchor::MiddleLeft);
    auto* controller = &field.AddComponent<PlayerNameController>();
    controller->inputField = &input;
    // The button lies outside the field's object, so it reaches the controller through a captured
    // pointer.
    TextButton(card, "SaveName", "SaveName", {280, 112}, {304, -90}, true, [controller] { controller->SaveName(); });
}

void Switches(GameObject& list) {
    // Four rows plus 24 above and below, 528 in all; a fifth switch needs the 4 raised, or it
    // falls out of the card.
    constexpr float kHeight = 4 * kRowHeight + 48;
    GameObject& card = Section(list, "Switches", kHeight);
    SwitchRow(card, "Sound", "SettingSound", SettingType::Sound, kInner, {0, RowY(kHeight, kRowHeight, 0)});
    SwitchRow(card, "Timer", "SettingTimer", SettingType::Timer, kInner, {0, RowY(kHeight, kRowHeight, 1)});
    SwitchRow(card, "LargeFont", "SettingLargeFont", SettingType::LargeFont, kInner, {0, RowY(kHeight, kRowHeight, 2)});
    DivisionSwitchRow(card, "Division", "SettingDivisionSign", kInner, {0, RowY(kHeight, kRowHeight, 3)});
}

// A choice button of the page: its mark, a check in Accent, shows while its choice is current.
GameObject& ChoiceButton(GameObject& parent, const std::string& name, const std::string& text, bool localized,
                         engine::Vector2 size, engine::Vector2 position, engine::Button*& button) {
    GameObject& object = Rect(parent, name, size, position);
    Panel(object, ColorThemeEnum::Background, 20);
    // The button goes back through the parameter and the mark through the return value, because
    // the caller still has to attach its own component and click handler.
    button = &object.AddComponent<engine::Button>();
    GameObject& label = Fill(object, "Label");
    // With localized set, text is a key of the string table; otherwise it is shown as it stands.
    OneLine(localized ? LocalizedLabel(label, text, 40, ColorThemeEnum::Font) : Label(label, text, 40, ColorThemeEnum::Font), 24);
    // The check centred 44 from the left edge with a size of 48 ends at 68, so an inset of 72
    // keeps the label clear of it.
    engine::RectTransform::Of(label).Stretch(72, 0, 24, 0);
    // The mark is neither hidden nor shown here; that is left to the component that gets the
    // pointer.
    return Icon(object, "Selection", "check", 48, ColorThemeEnum::Accent, {-size.x / 2 + 44, 0}).gameObject();
}

void Themes(GameObject& list) {
    GameObject& card = Section(list, "Theme", 168);
    // The icon button is centred at -378, and the choices beside it span -288 to 444, which leaves
    // 732 for two buttons of 340 and the gap of 16.
    engine::Button& palette = IconButton(card, "Palette", ThemePictures::kPaletteIcon, {-kInner / 2 + 66, 0}, {});
    auto* themes = &card.AddComponent<PaletteController>();
    palette.onClick.Add([themes] { themes->ChangeColorTheme(); });
    // A static row, laid out once each time it is shown.
    GameObject& choices = Rect(card, "Choices", {kInner - 156, 120}, {78, 0});
    auto& row = choices.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.SetEnabled(false);
    choices.AddComponent<HorizontalLayoutUpdater>();
    // PaletteController gets the whole row of choices, not the single buttons.
    themes->panel = &choices;
    const std::pair<ColorThemeName, const char*> options[] = {{ColorThemeName::Light, "ThemeLight"},
                                                              {ColorThemeName::Dark, "ThemeDark"}};
    for (const auto& [theme, key] : options) {
        engine::Button* button = nullptr;
        // No position is given, as the row's layout sets it.
        GameObject& mark = ChoiceButton(choices, key, key, true, {340, 112}, {}, button);
        auto* selection = &button->gameObject().AddComponent<ThemeSelection>();
        selection->themeName = theme;
        // Each button has its own ThemeSelection and mark, so a new theme needs just one more
        // entry in options.
        selection->selection = &mark;
        button->onClick.Add([selection] { selection->SetTheme(); });
    }
}

void Languages(GameObject& list) {
    const auto& locales = engine::DefaultLocales();
    // Rounds up, so that an odd last language still gets a row: 5 locales give 3 rows and a height
    // of 3 * 128 + 32 = 416.
    const int rows = static_cast<int>(locales.size() + 1) / 2;
    const float height = rows * 128 + 32;
    GameObject& card = Section(list, "Languages", height);
    for (size_t i = 0; i < locales.size(); ++i) {
        // Fills from left to right and then down; index 4 goes to the left column of row 2.
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        engine::Button* button = nullptr;
        GameObject& mark = ChoiceButton(card, locales[i].code, locales[i].name, false, {420, 112},
                                        {column == 0 ? -218.0f : 218.0f, RowY(height, 128, row, 16)}, button);
        auto* language = &button->gameObject().AddComponent<ChangeLanguage>();
        // The index follows the locale list, so a language added there appears here without a
        // change to this code.
        language->thisLocale = locales[i];
        language->selectionPanel = &mark;
        button->onClick.Add([language] { language->Change(); });
    }
}

void Links(GameObject& list) {
    // Opened additively, so the scene below stays loaded; the how-to-play button opens its scene
    // in single mode and so replaces the current one.
    TextButton(list, "RateUs", "RateUs", {kWidth, 132}, {}, true,
               [] { SceneLoader::Instance().OpenScene("RateUs", engine::LoadSceneMode::Additive); });
    TextButton(list, "HowToPlay", "HowToPlayButton", {kWidth, 132}, {}, false,
               [] { SceneLoader::Instance().OpenScene("Onboarding", engine::LoadSceneMode::Single); });
    // The privacy page, or the developer panel for the player the access values name.
    engine::Button& privacy = TextButton(list, "PrivacyPolicy", "PrivacyPolicy", {kWidth, 100}, {}, false, {});
    GameObject& object = privacy.gameObject();
    auto& mode = object.AddComponent<DevelopmentMode>();
    // Hands over the builder without calling it, so the page itself holds no developer panel.
    mode.panelTemplate = BuildDevelopmentPanel;
    auto& policy = object.AddComponent<PrivacyPolicy>();
    const StartupSettings& settings = EditorData::Get().settings;
    policy.URL = settings.privacyPolicyUrl;
    policy.access = settings.developerAccess;
    // The policy needs this pointer to reach the panel, so DevelopmentMode is added first.
    policy.developmentMode = &mode;
    // Capturing the local reference binds to the component, not to the local name, so the handler
    // still works after this function returns.
    privacy.onClick.Add([&policy] { policy.Open(); });
}
}  // namespace

void BuildSettingsPage(GameObject& page) {
    engine::RectTransform& area = engine::RectTransform::Of(page);
    // The page must have its size before this call, since the list takes it as its starting size.
    GameObject& list = ScrollList(page, "List", area.size(), {}, 24, 24);
    // Ties the list's parent to the page, so that it follows a later change of the page's size
    // instead of keeping the one read above.
    engine::RectTransform::Of(*list.parent()).Stretch();
    LocalizedLabel(Rect(list, "Title", {kWidth, 100}), "Settings", 72, ColorThemeEnum::Font, true);
    Profile(list);
    Switches(list);
    SectionTitle(list, "ThemeTitle", "Theme");
    Themes(list);
    SectionTitle(list, "LanguageTitle", "Language");
    Languages(list);
    Links(list);
}

}  // namespace scenes
