/*
 * Folds a section of the panel and ties its visibility to a loaded scene. Enabling and toggling
 * both go through Refresh, which sets the arrow and content from isFolded and then rebuilds the
 * layouts. The scene rule is applied on enabling and again whenever the active scene changes.
 */
#include "devtools/qorvel/DEVFoldingPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace qorvel {

void DEVFoldingPanel::OnEnable() {
    Refresh();
    ApplySceneRestriction();
}

void DEVFoldingPanel::Awake() {
    // The listener holds a handle instead of a bare this, so a call that finds the panel gone does
    // nothing.
    engine::Handle<DEVFoldingPanel> self(this);
    sceneListener = engine::SceneManager::AddActiveSceneChangedListener([self](engine::Scene*, engine::Scene*) {
        if (DEVFoldingPanel* panel = self.Get()) panel->ApplySceneRestriction();
    });
}

void DEVFoldingPanel::OnDestroy() { engine::SceneManager::RemoveListener(sceneListener); }

void DEVFoldingPanel::ToggleFold() {
    isFolded = !isFolded;
    Refresh();
}

void DEVFoldingPanel::Refresh() {
    if (engine::GameObject* icon = foldIcon.Get()) icon->transform().SetLocalRotation(isFolded ? 0.0f : -90.0f);
    if (engine::GameObject* folding = content.Get()) folding->SetActive(!isFolded);
    RebuildLayouts();
    // The layouts are rebuilt a second time at the end of the frame; the coroutine is started only
    // while the object is active in the hierarchy.
    if (gameObject().activeInHierarchy()) StartCoroutine(RebuildAfterFrame());
}

void DEVFoldingPanel::ApplySceneRestriction() {
    if (!isActiveOnCertainScene) return;
    bool loaded = false;
    // Any loaded scene with the name counts, not just the active one.
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) loaded = loaded || scene->name() == sceneName;
    if (engine::GameObject* panel = mainPanel.Get()) panel->SetActive(loaded);
    if (engine::GameObject* parent = gameObject().parent()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(*parent));
}

engine::Task DEVFoldingPanel::RebuildAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    RebuildLayouts();
}

// Works from the inside out, since an outer layout's size can depend on the sizes within it.
void DEVFoldingPanel::RebuildLayouts() {
    if (engine::GameObject* folding = content.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(*folding));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(gameObject()));
    if (engine::GameObject* parent = gameObject().parent()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(*parent));
}

}  // namespace qorvel
