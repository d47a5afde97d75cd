/*
 * Moves through a list of pages: a Next event from the bus reaches OnNext, which asks NextPage for
 * an index and either swaps the visible page or loads the main menu.
 */
#include "modes/OnBoardingController.h"

#include "core/SceneLoader.h"

std::optional<int> OnBoardingController::NextPage(int current, int count) {
    // With three pages, current 1 gives 2 and current 2 gives nothing.
    if (current < 0 || current + 1 >= count) return std::nullopt;
    return current + 1;
}

void OnBoardingController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void OnBoardingController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void OnBoardingController::OnNext() {
    std::optional<int> next = NextPage(currentPage, static_cast<int>(pages.size()));
    if (!next) {
        SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single);
        return;
    }
    if (engine::GameObject* page = pages[currentPage].Get()) page->SetActive(false);
    currentPage = *next;
    if (engine::GameObject* page = pages[currentPage].Get()) page->SetActive(true);
}
