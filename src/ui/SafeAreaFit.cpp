#include "ui/SafeAreaFit.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

std::optional<SafeAreaFit::Anchors> SafeAreaFit::AnchorsFor(engine::Rect safe, engine::Rect area, bool isCentered) {
    // Without a size the anchors would not be numbers.
    if (!(area.width > 0) || !(area.height > 0) || !(safe.width > 0) || !(safe.height > 0)) return std::nullopt;
    if (isCentered)
        return Anchors{{(area.width - safe.width) / area.width, 0}, {safe.width / area.width, safe.height / area.height}};
    return Anchors{{(safe.x - area.x) / area.width, (safe.y - area.y) / area.height},
                   {(safe.x + safe.width - area.x) / area.width, (safe.y + safe.height - area.y) / area.height}};
}

void SafeAreaFit::Start() {
    rectTransform = &engine::RectTransform::Of(gameObject());
    const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    engine::GameObject* parent = gameObject().parent();
    if (!canvas || !parent) return;
    // The canvas keeps its own shape, with bars on a screen of another: an inset that falls in a bar
    // takes nothing from it.
    std::optional<Anchors> anchors =
        AnchorsFor(canvas->safeAreaRect(), engine::RectTransform::Of(*parent).worldRect(), isCentered);
    if (anchors) rectTransform->SetAnchors(anchors->min, anchors->max);
}
