/*
 * Requests the review info ahead of time at Start, so that a later press can launch the dialog
 * directly. Without that info the launch requests it again, and a reported error on that path
 * opens the store page instead.
 */
#include "services/AppRating.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace {
// Clears the flag when the launch ends, also when its task is stopped.
struct Launch {
    // Shared with the component, so the destructor still has a flag to clear if the component is
    // destroyed first.
    std::shared_ptr<bool> flag;
    explicit Launch(std::shared_ptr<bool> f) : flag(std::move(f)) { *flag = true; }
    ~Launch() { *flag = false; }
};
}  // namespace

void AppRating::Start() { preRequest = StartCoroutine(InitReview(false)); }

platform::IReviewManager& AppRating::Manager() {
    if (!_reviewManager) _reviewManager = makeReviewManager();
    return *_reviewManager;
}

engine::Task AppRating::InitReview(bool force) {
    std::shared_ptr<platform::ReviewInfoOperation> request = Manager().RequestReviewFlow();
    // The frame keeps the operation; the condition only looks at it.
    const platform::ReviewOperation* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
    if (request->Error() != platform::ReviewOperation::NoError) {
        // The early request fails quietly; only one made for a player's press falls back to the
        // store page.
        if (force) DirectlyOpen();
        co_return;
    }
    _playReviewInfo = request->result;
}

engine::Task AppRating::LaunchReview() {
    if (*launching) co_return;
    Launch launch(launching);
    if (!_playReviewInfo) {
        // Stops an early request that is still pending, so it cannot store its own result beside
        // the forced one.
        if (preRequest) StopCoroutine(preRequest);
        co_await InitReview(true);
        if (!_playReviewInfo) co_return;
    }
    std::shared_ptr<platform::ReviewOperation> flow = Manager().LaunchReviewFlow(_playReviewInfo);
    const platform::ReviewOperation* running = flow.get();
    co_await engine::WaitUntil{[running] { return running->IsDone(); }};
    // Each info serves one launch, so the next press requests a fresh one.
    _playReviewInfo = nullptr;
    if (flow->Error() != platform::ReviewOperation::NoError) DirectlyOpen();
}

void AppRating::RateAndReview() { StartCoroutine(LaunchReview()); }

void AppRating::DirectlyOpen() {
    if (storePageAddress.empty()) {
        engine::Debug::LogWarning("[Review] No store page address is set: the store page is not opened");
        return;
    }
    engine::Device::OpenURL(storePageAddress + engine::Application::identifier());
}
