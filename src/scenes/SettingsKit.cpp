/*
 * Builds the settings' switch rows from shared parts. Row makes the label, Track makes the
 * clickable body with its handle, and the public functions add a controller for the look and a
 * binder that names the stored setting. Track works on the AnimatedSwitch base, so both kinds of
 * controller can use it.
 */
#include "scenes/SettingsKit.h"

#include "engine/ui/Selectable.h"
#include "scenes/UiKit.h"
#include "ui/ToggleData.h"

namespace scenes::ui {

namespace {
// The handle stops at x = 30 or -30: (132 - 56) / 2 - 8. Its edge is then at 58 of the track's 66,
// the same margin of 8 that the heights leave above and below, (72 - 56) / 2.
constexpr float kTrackWidth = 132, kTrackHeight = 72, kKnob = 56;
// The handle's x: at the right when on, at the left when off.
constexpr float kKnobTravel = (kTrackWidth - kKnob) / 2 - 8;

engine::GameObject& Row(engine::GameObject& parent, const std::string& name, const std::string& labelKey, float width,
                        engine::Vector2 position) {
    engine::GameObject& row = Rect(parent, name, {width, kRowHeight}, position);
    // The 72 is three gaps of 24: left of the label, between label and switch, and right of the
    // switch. In a row 888 wide the label gets 684 and spans -420 to 264, and the switch spans 288
    // to 420.
    const float labelWidth = width - kTrackWidth - 72;
    LocalizedLabel(Rect(row, "Label", {labelWidth, kRowHeight}, {-width / 2 + 24 + labelWidth / 2, 0}), labelKey, 40,
                   ColorThemeEnum::Font, false, engine::TextAnchor::MiddleLeft);
    return row;
}

// The switch's own body at the right of the row, with its handle; a click anywhere on it flips it.
engine::GameObject& Track(engine::GameObject& row, float width, Tone tone, AnimatedSwitch& toggle, Tone knobTone,
                          bool knobShadow) {
    engine::GameObject& track = Rect(row, "Switch", {kTrackWidth, kTrackHeight}, {width / 2 - 24 - kTrackWidth / 2, 0});
    Panel(track, tone, kTrackHeight / 2);
    auto& button = track.AddComponent<engine::Button>();
    // A scale of 1 keeps the body at its full size while it is pressed.
    button.pressScale = 1;
    AnimatedSwitch* flipped = &toggle;
    button.onClick.Add([flipped] { flipped->Toggle(); });
    // The first position is for on, the second for off.
    toggle.positions = {kKnobTravel, -kKnobTravel};
    engine::GameObject& knob = Rect(track, "Handle", {kKnob, kKnob});
    // The handle takes no pointer hits, so a click on it reaches the track's button below.
    Panel(knob, knobTone, kKnob / 2, knobShadow).raycastTarget = false;
    toggle.handle = &knob;
    return track;
}
}  // namespace

engine::GameObject& SwitchRow(engine::GameObject& parent, const std::string& name, const std::string& labelKey,
                              SettingType setting, float width, engine::Vector2 position) {
    engine::GameObject& row = Row(parent, name, labelKey, width, position);
    auto& toggle = row.AddComponent<ToggleController>();
    // A switch keeps its own colours, which read on both themes.
    toggle.toggleActive = Hex("#3D7BFD");
    // The colours must be set before Track is called, because it paints the body and the handle
    // with the inactive pair.
    toggle.toggleInactive = Hex("#B9C7E6");
    toggle.handleActive = Hex("#FFFFFF");
    toggle.handleInactive = Hex("#FFFFFF");
    engine::GameObject& track = Track(row, width, toggle.toggleInactive, toggle, toggle.handleInactive, true);
    toggle.toggleImage = track.GetComponent<engine::Image>();
    // Track has set the handle by now; read any earlier, the pointer would not yet lead to this
    // row's handle.
    toggle.handleImage = toggle.handle->GetComponent<engine::Image>();
    auto& binder = row.AddComponent<ToggleData>();
    // The binder holds both the setting and the controller, which know nothing of each other.
    binder.toggleDataType = setting;
    binder.toggleController = &toggle;
    return row;
}

engine::GameObject& DivisionSwitchRow(engine::GameObject& parent, const std::string& name, const std::string& labelKey,
                                      float width, engine::Vector2 position) {
    engine::GameObject& row = Row(parent, name, labelKey, width, position);
    auto& toggle = row.AddComponent<ToggleDivisionController>();
    toggle.divisionActive = Hex("#3D7BFD");
    toggle.divisionInactive = Hex("#9CA3AF");
    toggle.divisionActiveDark = Hex("#5B93FF");
    toggle.divisionInactiveDark = Hex("#6B7280");
    // A translucent body and handle read on both backgrounds, so only the signs change with the theme.
    engine::GameObject& track = Track(row, width, engine::Color{0.42f, 0.45f, 0.5f, 0.18f}, toggle,
                                      engine::Color{0.24f, 0.48f, 0.99f, 0.22f}, false);
    // Each sign is as large as the handle and centred on one of its two stops, so the handle
    // frames the chosen one. Off is the left stop, which is why "÷" starts in the active colour
    // and "/" in the inactive one.
    toggle.divisionLeft = &Label(Rect(track, "Divide", {kKnob, kKnob}, {-kKnobTravel, 0}), "÷", 44, toggle.divisionActive, true);
    toggle.divisionRight = &Label(Rect(track, "Slash", {kKnob, kKnob}, {kKnobTravel, 0}), "/", 44, toggle.divisionInactive, true);
    auto& binder = row.AddComponent<ToggleDivisionData>();
    binder.toggleDataType = SettingType::SlashDivisionSign;
    binder.toggleDivisionController = &toggle;
    return row;
}

}  // namespace scenes::ui
