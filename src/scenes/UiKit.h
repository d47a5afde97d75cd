#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class CurrencyController;
class SceneController;

// The small pieces the scene builders compose, in the style guide's sizes, following the colour theme.
namespace scenes::ui {

// The y of the bar at the top of a screen (the title bar of a page opened on top) and of a row right
// under it, in the safe area's 1080 x 1920 frame.
constexpr float kTopBarY = 846;
constexpr float kBelowTopBarY = kTopBarY - 132 - 24;

engine::Color Hex(const char* hex);

// How a piece is coloured: by a role of the current theme, by a pair of its own for the Light theme
// and the Dark one (a translucent layer), or by a fixed colour that no theme changes (the feedback
// colours, white on Accent, a colour that another component writes).
struct Tone {
    Tone(ColorThemeEnum role) : role(role) {}
    Tone(engine::Color fixed) : light(fixed), night(fixed) {}
    static Tone Pair(engine::Color light, engine::Color night);

    std::optional<ColorThemeEnum> role;  // Custom for a pair, none when fixed
    engine::Color light;
    engine::Color night;
};

// A child with a rectangle of the given size, anchored at its parent's centre.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                         engine::Vector2 position = {});
// A child filling its parent.
engine::GameObject& Fill(engine::GameObject& parent, const std::string& name);
engine::Image& Panel(engine::GameObject& object, Tone tone, float cornerRadius, bool shadow = false);
// A BackgroundPanels face with an Accent outline `width` thick, on the object. An outline follows no
// theme, so the outline is an Accent panel on the object under the face, a child "Inside" inset by
// `width`; both catch the pointer or not as `raycastTarget` says. Returns the face.
engine::Image& OutlinedPanel(engine::GameObject& object, float cornerRadius, float width, float faceRadius, bool shadow,
                             bool raycastTarget);
engine::Text& Label(engine::GameObject& object, const std::string& text, float size, Tone tone, bool bold = false,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Image& Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite, float size, Tone tone,
                    engine::Vector2 position = {});
// A sprite in its own colours (a flag, a medal): no theme tints it.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                       engine::Vector2 position = {});
// The screen's background picture, light or dark with the theme, covering its parent in the
// picture's own shape.
engine::Image& Backdrop(engine::GameObject& parent);
// The part of the screen no notch or bar covers, fitted on the scene's first frame; the screen's
// pieces go under it.
engine::GameObject& SafeArea(engine::GameObject& root);
// A loading indicator turning in Accent.
engine::Image& Spinner(engine::GameObject& parent, const std::string& name, float size, engine::Vector2 position);
// Keeps the label on one line, shrinking its text down to `smallest` where a language needs more room.
engine::Text& OneLine(engine::Text& label, float smallest);
// A label showing the text of a key of the string table "GoogleTable" in the selected language.
engine::Text& LocalizedLabel(engine::GameObject& object, const std::string& key, float size, Tone tone, bool bold = false,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Lets a label wrap over several lines, its rectangle as high as its lines, centred where it was.
engine::Text& FittedText(engine::Text& label);
// A button 132 high with its label: the primary one in Accent with white text, the others on the
// secondary face (the panel colour, a step lighter in the Dark theme) with Accent text. The label is
// the text of textKey in the string table; the action may be added later.
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& textKey,
                           engine::Vector2 size, engine::Vector2 position, bool primary, std::function<void()> onClick);
// A square button on the secondary face with one Accent icon; the action may be added later.
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 position, std::function<void()> onClick);
// A horizontal slider: an AccentInactive track filled in Accent up to the value, with a round handle.
engine::Slider& SliderBar(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position,
                          float minValue, float maxValue, bool wholeNumbers);
// A bar that only shows progress: a track filled up to the value; no pointer moves it.
engine::Slider& ProgressBar(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 position, Tone track, Tone fill);
// The root of a scene opened on top: its canvas drawn at `sortingOrder` over the scenes under it,
// and its shell, a SceneController: the root fades in and out over 0.2 s, and the back key and the
// close buttons close the scene.
engine::GameObject& OnTopRoot(engine::Scene& scene, int sortingOrder);
// Has the button close the topmost scene through its shell, by a Close component on `holder`.
engine::Button& ClosesScene(engine::Button& button, engine::GameObject& holder);
// An icon button with a cross that closes the topmost scene through its shell.
engine::Button& CloseButton(engine::GameObject& parent, engine::Vector2 position);
// A pill with a currency's icon and its balance, redrawn by its CurrencyController; it reads as a
// plain label while it is not interactable, and shows a plus that opens the shop while it is.
CurrencyController& BalanceLabel(engine::GameObject& parent, const std::string& name, Currency currency,
                                 engine::Vector2 position);
// The page of a screen opened on top: the background in the theme's colour over the whole screen,
// and the safe area with the bar at its top (the title, a key of the string table, and a close
// button at the right). The screen's pieces go under the returned safe area.
engine::GameObject& OnTopPage(engine::GameObject& root, const std::string& titleKey);
// The list that takes the rest of such a page under its title bar; its rows go under the returned
// content.
engine::GameObject& PageList(engine::GameObject& area, const std::string& name);
// A list that scrolls vertically inside its rectangle, clipped to it; its rows go under the returned
// content, top to bottom, `spacing` apart and inset by `padding`.
engine::GameObject& ScrollList(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 position, float spacing, float padding = 0);
// A full-screen dim layer and a card at its centre, returned.
engine::GameObject& Dialog(engine::GameObject& parent, const std::string& name, engine::Vector2 cardSize);
// The same on a full-screen layer of the background colour, for a dialog that opens over another
// one (the pause card under it) and must hide it.
engine::GameObject& CoveringDialog(engine::GameObject& parent, const std::string& name, engine::Vector2 cardSize);

}  // namespace scenes::ui
