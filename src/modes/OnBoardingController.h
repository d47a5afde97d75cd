#pragma once

#include <optional>
#include <vector>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The pages of the first-launch scene, one shown at a time; Next on the last opens the main menu.
class OnBoardingController : public engine::Component, public ITutorialHandler {
public:
    std::vector<engine::Handle<engine::GameObject>> pages;
    int currentPage = 0;

    // The page Next shows after `current` of `count` pages; nothing when Next opens the menu,
    // which it does from the last page, and from a page outside the list (or with none).
    static std::optional<int> NextPage(int current, int count);

    void OnNext() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
