#include "ui/HorizontalLayoutUpdater.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

namespace {
// Switches the row's group on, lays the row out now, and switches the group off again.
void LayOutOnce(engine::GameObject& row) {
    auto* group = row.GetComponent<engine::HorizontalLayoutGroup>();
    if (!group) return;
    group->SetEnabled(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(row));
    group->SetEnabled(false);
}
}  // namespace

void HorizontalLayoutUpdater::OnEnable() { StartCoroutine(LayOutAtEndOfFrame()); }

engine::Task HorizontalLayoutUpdater::LayOutAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    LayOutOnce(gameObject());
}
