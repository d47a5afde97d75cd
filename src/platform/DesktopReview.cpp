/*
 * Stands in for a store review with two separate steps. Requesting completes an operation after a
 * configured delay, with a result or an error code; launching shows a star dialog and returns an
 * operation that completes when the dialog is answered or dismissed. The rating only reaches the
 * log.
 */
#include "platform/DesktopReview.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "platform/DesktopDialog.h"
#include "platform/MainThreadTimer.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {
constexpr int kStars = 5;
constexpr const char* kStarOn = "#F5B400";
constexpr const char* kStarOff = "#4B5563";

// Five stars in a row; a tap lights the stars up to the one tapped.
void BuildStars(engine::GameObject& row, const std::shared_ptr<int>& chosen) {
    std::vector<engine::Handle<engine::Text>> stars;
    // The offsets run -300, -150, 0, 150, 300. The 2 is the middle index of five stars, so it has
    // to change together with kStars.
    for (int i = 0; i < kStars; ++i)
        stars.emplace_back(overlay::Label(overlay::Box(row, "Star", {130, 130}, {(i - 2) * 150.0f, 0}), "\u2605", 110, kStarOff));
    // A second loop, because each handler copies the vector and needs the handles of all five
    // stars in it.
    for (int i = 0; i < kStars; ++i) {
        engine::Text& label = *stars[i];
        label.raycastTarget = true;
        label.gameObject().AddComponent<engine::Button>().onClick.Add([stars, chosen, i] {
            *chosen = i + 1;
            // Tapping the third star (i = 2) lights indexes 0 to 2 and darkens 3 and 4, so a later
            // tap can also lower the rating.
            for (int j = 0; j < kStars; ++j)
                if (engine::Text* star = stars[j].Get()) star->color = engine::Color::Hex(j <= i ? kStarOn : kStarOff);
        });
    }
}
}  // namespace

std::shared_ptr<ReviewInfoOperation> DesktopReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewInfoOperation>();
    // Copied so that the delayed callback needs nothing from this object.
    bool fail = config.failRequests;
    MainThreadTimer::After(config.requestSeconds, life, [operation, fail] {
        // The result is set before Complete, so code that reacts to the completion finds it; after
        // a failure it is left unset.
        if (!fail) operation->result = std::make_shared<ReviewInfo>();
        operation->Complete(fail ? kPlayStoreNotFound : ReviewOperation::NoError);
    });
    return operation;
}

std::shared_ptr<ReviewOperation> DesktopReviewManager::LaunchReviewFlow(std::shared_ptr<ReviewInfo>) {
    auto operation = std::make_shared<ReviewOperation>();
    // Shared by the star handlers and Submit, which run after this function has returned. It stays
    // 0 until a star is tapped.
    auto chosen = std::make_shared<int>(0);
    auto finish = [operation](const std::string& what) {
        engine::Debug::Log("[Review] " + what);
        operation->Complete(ReviewOperation::NoError);
    };
    DesktopDialog::Setup setup;
    setup.name = "ReviewDialog";
    setup.titleKey = "ReviewTitle";
    setup.messageKey = "ReviewText";
    setup.contentHeight = 150;
    setup.content = [chosen](engine::GameObject& content) { BuildStars(content, chosen); };
    setup.choices = {{"Submit", "ReviewSubmit", [finish, chosen] { finish(engine::Format("Rated {0} of 5", *chosen)); }},
                     {"NotNow", "ReviewNotNow", [finish] { finish("Not now"); }}};
    setup.onDismissed = [finish] { finish("Dismissed"); };
    DesktopDialog::Show(std::move(setup));
    return operation;
}

}  // namespace platform
