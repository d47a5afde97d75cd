/*
 * The shared building blocks of the scenes: panels, labels, buttons, sliders, lists, dialogs and
 * the frame of an on-top page. Small helpers make a rectangle and put one graphic on it, and the
 * larger ones are put together from them. Colours go in as a Tone: the graphic gets its Light
 * colour at once and, if the tone has a role, a controller that recolours it with the theme. Most
 * helpers return the part a caller goes on to configure, which is not always the outermost object.
 */
#include "scenes/UiKit.h"

#include "core/SceneLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/EditorData.h"
#include "ui/BackgroundThemeController.h"
#include "ui/ColorThemeController.h"
#include "ui/ButtonPressAnimation.h"
#include "ui/CurrencyController.h"
#include "ui/FakeLoadingSpinner.h"
#include "ui/SafeAreaFit.h"
#include "ui/SceneController.h"
#include "ui/TextContainerFitter.h"
#include "ui/ThemePictures.h"

namespace scenes::ui {

namespace {
// The Light colour, which every launch starts in.
engine::Color StartColour(const Tone& tone) {
    // A named role takes its colour from the editor data. Custom has no entry of that kind and
    // uses the tone's own light colour, as does a fixed tone with no role.
    return tone.role && tone.role != ColorThemeEnum::Custom ? EditorData::Get().LightColor(*tone.role) : tone.light;
}

// Unless the tone is fixed, a controller that follows the theme from then on.
ColorThemeController* Follow(engine::GameObject& object, const Tone& tone) {
    // Callers must allow for null: a fixed tone gets no controller and keeps its colour in both
    // themes.
    if (!tone.role) return nullptr;
    auto& controller = object.AddComponent<ColorThemeController>();
    controller.colorType = *tone.role;
    controller.colorLight = tone.light;
    controller.colorNight = tone.night;
    return &controller;
}

// Sets the colour first, so the image looks right before any controller has run. The overload for
// text differs in the field it connects, contentText instead of content.
void Colour(engine::Image& image, const Tone& tone) {
    image.color = StartColour(tone);
    if (ColorThemeController* controller = Follow(image.gameObject(), tone)) controller->content = &image;
}

void Colour(engine::Text& text, const Tone& tone) {
    text.color = StartColour(tone);
    if (ColorThemeController* controller = Follow(text.gameObject(), tone)) controller->contentText = &text;
}

// A button on the panel, shrinking while pressed and springing back; the engine's own shrink is off.
engine::Button& PressableButton(engine::GameObject& object) {
    auto& button = object.AddComponent<engine::Button>();
    // A scale of 1 means no change. Without it the engine's shrink would add to the animation's
    // own.
    button.pressScale = 1;
    auto& press = object.AddComponent<ButtonPressAnimation>();
    press.panel = &object;
    // A button 132 wide shrinks to about 124 under the finger.
    press.pointerDownScale = 0.94f;
    press.pointerDownTime = 0.12f;
    press.pointerDownEase = engine::Ease::OutQuad;
    press.pointerUpTime = 0.25f;
    // OutBack runs a little past full size before it settles, which gives the spring.
    press.pointerUpEase = engine::Ease::OutBack;
    return button;
}

// The face of the buttons that are not the primary one: the panel colour in the Light theme, where
// the shadow sets a button off a card; a step lighter than the panels in the Dark one, where the
// shadow hardly shows and a button on a card would read as bare text.
Tone SecondaryFace() {
    return Tone::Pair(EditorData::Get().LightColor(ColorThemeEnum::BackgroundPanels), Hex("#2E3852"));
}
}  // namespace

// Marks the tone as Custom, which makes Follow attach a controller carrying these two colours
// instead of looking up a role.
Tone Tone::Pair(engine::Color light, engine::Color night) {
    Tone tone(light);
    tone.role = ColorThemeEnum::Custom;
    tone.night = night;
    return tone;
}

engine::Color Hex(const char* hex) { return engine::Color::Hex(hex); }

engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                         engine::Vector2 position) {
    return engine::RectTransform::CreateChild(parent, name, size, position).gameObject();
}

engine::GameObject& Fill(engine::GameObject& parent, const std::string& name) {
    return engine::RectTransform::CreateFilling(parent, name).gameObject();
}

// Half the height as corner radius gives fully round ends, which the bars and badges here rely on.
engine::Image& Panel(engine::GameObject& object, Tone tone, float cornerRadius, bool shadow) {
    auto& image = object.AddComponent<engine::Image>();
    Colour(image, tone);
    image.cornerRadius = cornerRadius;
    if (shadow) object.AddComponent<engine::Shadow>();
    return image;
}

// The outline is an accent panel showing around a smaller face laid over it. With a width of 4 an
// object of 100 by 100 gets a face of 92 by 92. The face is returned, not the outline; the
// outline's image is on the object passed in.
engine::Image& OutlinedPanel(engine::GameObject& object, float cornerRadius, float width, float faceRadius, bool shadow,
                             bool raycastTarget) {
    Panel(object, ColorThemeEnum::Accent, cornerRadius, shadow).raycastTarget = raycastTarget;
    engine::GameObject& inside = Fill(object, "Inside");
    // Keeps the face inset by the same width on all four sides whatever size the object takes.
    engine::RectTransform::Of(inside).Stretch(width, width, width, width);
    engine::Image& face = Panel(inside, ColorThemeEnum::BackgroundPanels, faceRadius);
    face.raycastTarget = raycastTarget;
    return face;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, float size, Tone tone, bool bold,
                    engine::TextAnchor alignment) {
    auto& label = object.AddComponent<engine::Text>();
    Colour(label, tone);
    label.text = text;
    label.fontSize = size;
    label.bold = bold;
    label.alignment = alignment;
    // Text never takes taps, so a button under its own label still gets them.
    label.raycastTarget = false;
    return label;
}

engine::GameObject& SafeArea(engine::GameObject& root) {
    engine::GameObject& area = Fill(root, "SafeArea");
    // Children of the returned area follow the fitted rectangle; whatever must reach the screen's
    // edges belongs on the root instead.
    area.AddComponent<SafeAreaFit>();
    return area;
}

engine::Image& Spinner(engine::GameObject& parent, const std::string& name, float size, engine::Vector2 position) {
    engine::Image& image = Icon(parent, name, "spinner", size, ColorThemeEnum::Accent, position);
    image.gameObject().AddComponent<FakeLoadingSpinner>().duration = 1;
    return image;
}

// Takes the label's present size as the largest, so set the font size first. A title of 64 with a
// smallest of 44 shrinks within that range to stay on one line.
engine::Text& OneLine(engine::Text& label, float smallest) {
    label.wrapping = false;
    label.autoSize = true;
    label.fontSizeMax = label.fontSize;
    label.fontSizeMin = smallest;
    return label;
}

engine::Text& LocalizedLabel(engine::GameObject& object, const std::string& key, float size, Tone tone, bool bold,
                             engine::TextAnchor alignment) {
    // The key itself is the first text, and stays visible until the LocalizedText puts the
    // translation in its place.
    engine::Text& label = Label(object, key, size, tone, bold, alignment);
    object.AddComponent<engine::LocalizedText>().text = {"GoogleTable", key};
    return label;
}

// Shows the sprite in its own colours and ignores taps. Icon builds on it and adds a tint.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                       engine::Vector2 position) {
    auto& image = Rect(parent, name, size, position).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

engine::Image& Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite, float size, Tone tone,
                    engine::Vector2 position) {
    engine::Image& image = Picture(parent, name, sprite, {size, size}, position);
    Colour(image, tone);
    return image;
}

// Fills the parent with the theme's picture without distorting it: the fitter enlarges the picture
// until it covers both sides, and the rest hangs over. A square picture over 1080 by 1920 becomes
// 1920 by 1920.
engine::Image& Backdrop(engine::GameObject& parent) {
    engine::GameObject& object = Fill(parent, "Background");
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    auto& fitter = object.AddComponent<engine::AspectRatioFitter>();
    fitter.aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    auto& theme = object.AddComponent<BackgroundThemeController>();
    theme.background = &image;
    // The controller gets the fitter as well as the image, since the two themes' pictures may
    // differ in proportions.
    theme.aspectRatioFitter = &fitter;
    theme.themeLight = ThemePictures::kLightBackground;
    theme.themeDark = ThemePictures::kDarkBackground;
    return image;
}

// The opposite of OneLine: the text wraps, and a fitter attached to the label's own object works
// from it.
engine::Text& FittedText(engine::Text& label) {
    label.wrapping = true;
    label.gameObject().AddComponent<Dorsk::TextContainerFitter>().m_TextLabel = &label;
    return label;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& textKey,
                           engine::Vector2 size, engine::Vector2 position, bool primary, std::function<void()> onClick) {
    engine::GameObject& object = Rect(parent, name, size, position);
    Panel(object, primary ? Tone(ColorThemeEnum::Accent) : SecondaryFace(), 24, true);
    engine::Button& button = PressableButton(object);
    // An empty function is left out, so a caller can pass {} and add its own handler to the
    // returned button.
    if (onClick) button.onClick.Add(std::move(onClick));
    // The label fills the button. White is fixed for the primary face, while the accent on the
    // other face follows the theme.
    LocalizedLabel(Fill(object, "Label"), textKey, 44, primary ? Tone(Hex("#FFFFFF")) : Tone(ColorThemeEnum::Accent), true);
    return button;
}

engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 position, std::function<void()> onClick) {
    engine::GameObject& object = Rect(parent, name, {132, 132}, position);
    Panel(object, SecondaryFace(), 24, true);
    engine::Button& button = PressableButton(object);
    if (onClick) button.onClick.Add(std::move(onClick));
    Icon(object, "Icon", sprite, 72, ColorThemeEnum::Accent);
    return button;
}

// The track is the object that takes the drags; the fill, the handle and the dot let them through
// to it.
engine::Slider& SliderBar(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position,
                          float minValue, float maxValue, bool wholeNumbers) {
    engine::GameObject& track = Rect(parent, name, size, position);
    Panel(track, ColorThemeEnum::AccentInactive, size.y / 2);
    // Has no size of its own, because the slider lays it out from the value.
    engine::GameObject& fill = Rect(track, "Fill", {0, 0});
    Panel(fill, ColorThemeEnum::Accent, size.y / 2).raycastTarget = false;
    // Stretched over the track's height by the slider, so that its size is the part beyond it.
    engine::GameObject& handle = Rect(track, "Handle", {size.y * 2, size.y});
    // On a track 32 high the handle is 64 wide and 32 + 32 = 64 high, so a radius of 32 makes it a
    // circle. The dot inside is 32 across.
    Panel(handle, ColorThemeEnum::BackgroundPanels, size.y, true).raycastTarget = false;
    Panel(Rect(handle, "Dot", {size.y, size.y}), ColorThemeEnum::Accent, size.y / 2).raycastTarget = false;
    auto& slider = track.AddComponent<engine::Slider>();
    slider.fillRect = engine::RectTransform::Of(fill);
    slider.handleRect = engine::RectTransform::Of(handle);
    slider.wholeNumbers = wholeNumbers;
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    return slider;
}

// A slider used for display only: code sets its value, the user cannot.
engine::Slider& ProgressBar(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 position, Tone track, Tone fill) {
    engine::GameObject& bar = Rect(parent, name, size, position);
    Panel(bar, track, size.y / 2).raycastTarget = false;
    engine::GameObject& filled = Rect(bar, "Fill", {0, 0});
    Panel(filled, fill, size.y / 2).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = engine::RectTransform::Of(filled);
    slider.SetInteractable(false);
    // A slider that is not interactable takes its disabled colour, so that is made equal to the
    // normal one to keep the bar from looking greyed out.
    slider.disabledColor = slider.normalColor;
    return slider;
}

// The frame of a scene opened over another. The canvas group on the root lets the shell fade
// everything below it at once, and callers can fetch the SceneController from the returned root.
engine::GameObject& OnTopRoot(engine::Scene& scene, int sortingOrder) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& shell = root.AddComponent<SceneController>();
    shell.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    shell.isHaveAnimation = true;
    return root;
}

// The Close component goes on the holder, which need not be the button's object. The handler keeps
// a bare pointer to it, so the holder must live as long as the button.
engine::Button& ClosesScene(engine::Button& button, engine::GameObject& holder) {
    Close* close = &holder.AddComponent<Close>();
    button.onClick.Add([close] { close->TryClose(); });
    return button;
}

engine::Button& CloseButton(engine::GameObject& parent, engine::Vector2 position) {
    // Passes no handler, as ClosesScene adds the one that closes.
    engine::Button& button = IconButton(parent, "Close", "cross", position, {});
    return ClosesScene(button, button.gameObject());
}

CurrencyController& BalanceLabel(engine::GameObject& parent, const std::string& name, Currency currency,
                                 engine::Vector2 position) {
    engine::GameObject& pill = Rect(parent, name, {240, 100}, position);
    Panel(pill, ColorThemeEnum::BackgroundPanels, 50, true);
    auto& button = pill.AddComponent<engine::Button>();
    // The controller below is given this button; if it is disabled, the pill keeps its usual look.
    button.disabledColor = button.normalColor;
    button.onClick.Add([] { SceneLoader::Instance().OpenOnTopOnce("Shop"); });
    const bool coins = currency == Currency::Coins;
    // The icon ends at -45, the value's box runs from -44 to 76 and the badge from 76 to 124, 4
    // past the pill's end at 120.
    Icon(pill, "Icon", coins ? "coin" : "hint", 60, coins ? Tone(Hex("#F5B400")) : Tone(ColorThemeEnum::Accent), {-75, 0});
    auto& controller = pill.AddComponent<CurrencyController>();
    controller.currencyType = currency;
    controller.button = &button;
    // The value between the icon and the badge, smaller where a long one would run under the badge.
    controller.valueLabel = &OneLine(Label(Rect(pill, "Value", {120, 80}, {16, 0}), "0", 44, ColorThemeEnum::Font, true), 28);
    // A badge on the pill's right end.
    engine::GameObject& plus = Rect(pill, "Plus", {48, 48}, {100, 0});
    Panel(plus, ColorThemeEnum::Accent, 24);
    Label(Fill(plus, "Label"), "+", 36, Hex("#FFFFFF"), true);
    // Handed over as a whole object, so the badge and its sign can be hidden together.
    controller.plusIcon = &plus;
    return controller;
}

// The background goes on the root, outside the fitted area, so that it reaches the screen's edges.
// Callers add their content to the returned area.
engine::GameObject& OnTopPage(engine::GameObject& root, const std::string& titleKey) {
    Panel(Fill(root, "Background"), ColorThemeEnum::Background, 0);
    engine::GameObject& area = SafeArea(root);
    engine::GameObject& bar = Rect(area, "TitleBar", {984, 132}, {0, kTopBarY});
    OneLine(LocalizedLabel(Rect(bar, "Title", {680, 132}), titleKey, 64, ColorThemeEnum::Font, true), 44);
    // The button spans 360 to 492, level with the bar's right end and clear of the title, which
    // stops at 340.
    CloseButton(bar, {426, 0});
    return area;
}

engine::GameObject& PageList(engine::GameObject& area, const std::string& name) {
    // 1032 is a card's 984 plus the padding of 24 on both sides. The list runs from 740 down to
    // -900.
    return ScrollList(area, name, {1032, 1640}, {0, -80}, 24, 24);
}

// Two objects work together: the outer one is the fixed window that clips and takes the drags, the
// inner one is the column that moves behind it. The column is returned, so rows are added there
// and need no positions.
engine::GameObject& ScrollList(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 position, float spacing, float padding) {
    engine::GameObject& list = Rect(parent, name, size, position);
    // Catches the drags and wheel turns anywhere on the list, between the rows too.
    Panel(list, engine::Color{0, 0, 0, 0}, 0);
    list.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = list.CreateChild("Content");
    auto& rect = engine::RectTransform::Of(content);
    // Anchored across the parent's top edge with the pivot at its top, the column keeps the
    // window's width and grows downwards, so the first row stays in place as rows are added.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.padding = {padding, padding, padding, padding};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // Takes the column's height from its rows. Without it the height would stay at the 0 set
    // above, and the list would have nothing to scroll.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    list.AddComponent<engine::ScrollRect>().content = &rect;
    return content;
}

namespace {
// Shared by both dialogs, which differ only in the layer's tone. The layer fills the parent and
// lies between the card and the screen, so taps beside the card stop there. The card is returned;
// callers reach the layer through its parent to show or hide the whole dialog.
engine::GameObject& DialogOn(engine::GameObject& parent, const std::string& name, engine::Vector2 cardSize, Tone layer) {
    engine::GameObject& object = Fill(parent, name);
    Panel(object, layer, 0);
    engine::GameObject& card = Rect(object, "Card", cardSize);
    Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    return card;
}
}  // namespace

// The layer is translucent: an alpha of 0.45 lets 55 percent of the screen through in the Light
// theme, and 0.7 lets 30 percent through in the Dark one.
engine::GameObject& Dialog(engine::GameObject& parent, const std::string& name, engine::Vector2 cardSize) {
    // Over the dark theme the screen under the card must fall further to set the card apart.
    return DialogOn(parent, name, cardSize, Tone::Pair({0.07f, 0.09f, 0.15f, 0.45f}, {0.01f, 0.02f, 0.05f, 0.7f}));
}

engine::GameObject& CoveringDialog(engine::GameObject& parent, const std::string& name, engine::Vector2 cardSize) {
    // Uses the theme's background colour instead of a tint, so the dialog looks like a page of its
    // own.
    return DialogOn(parent, name, cardSize, ColorThemeEnum::Background);
}

}  // namespace scenes::ui
