/*
 * Builds the rating dialog as an overlay: a card with texts, a row of stars and two buttons that
 * call one RateSubmitController. The stars and the controller sit under the same card but are not
 * linked here. The controller borrows the review component from the keep-alive scene, which
 * outlives this dialog.
 */
#include "core/SceneLoader.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Layout.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/AppRating.h"
#include "ui/HorizontalLayoutUpdater.h"
#include "ui/RateSubmitController.h"
#include "ui/StarController.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr int kStars = 5;

// The run's review component, on the object the start-up scene keeps alive.
AppRating* KeptAppRating() {
    // Null when the keep-alive scene has no root of this name, so the controller's appRating may
    // be null too.
    GameObject* object = engine::SceneManager::KeepAliveScene().FindRoot("AppRating");
    return object ? object->GetComponent<AppRating>() : nullptr;
}

void Stars(GameObject& card) {
    // A static row, laid out once each time it is shown.
    GameObject& row = Rect(card, "Stars", {800, 140}, {0, 10});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Switched off so that the group does not lay the row out by itself; HorizontalLayoutUpdater
    // is there to do it.
    layout.SetEnabled(false);
    row.AddComponent<HorizontalLayoutUpdater>();
    for (int i = 0; i < kStars; ++i) {
        // No position and no click handler yet: the row places the button, and the handler needs
        // the StarController added below.
        engine::Button& button = IconButton(row, "Star" + std::to_string(i), "star", {}, {});
        auto* star = &button.gameObject().AddComponent<StarController>();
        // Counts from 0, so the five stars carry 0 to 4.
        star->index = i;
        // Relies on IconButton giving its button a child named "Icon" with an Image; renaming that
        // child breaks this line.
        star->icon = button.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
        star->iconActive = Hex("#F5B400");
        star->iconInactive = Hex("#B9C7E6");
        // Captures the pointer by value, since the loop variable is gone by the time of a click.
        button.onClick.Add([star] { star->Change(); });
    }
}
}  // namespace

void BuildRateUsScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 30);
    GameObject& card = Dialog(root, "RateUs", {900, 900});
    CloseButton(card, {366, 366});
    LocalizedLabel(Rect(card, "Title", {640, 100}, {0, 366}), "RateUs", 64, ColorThemeEnum::Font, true);
    FittedText(LocalizedLabel(Rect(card, "Question", {780, 80}, {0, 250}), "RateQuestion", 44, ColorThemeEnum::Font, true));
    FittedText(LocalizedLabel(Rect(card, "Description", {780, 60}, {0, 160}), "RateDescription", 36,
                              ColorThemeEnum::FontDescription));
    Stars(card);
    auto& rate = card.AddComponent<RateSubmitController>();
    rate.appRating = KeptAppRating();
    RateSubmitController* submit = &rate;
    TextButton(card, "Submit", "Submit", {600, 132}, {0, -170}, true, [submit] { submit->Submit(); });
    TextButton(card, "Store", "RateInStore", {600, 132}, {0, -320}, false, [submit] { submit->OpenRateScreen(); });
}

}  // namespace scenes
