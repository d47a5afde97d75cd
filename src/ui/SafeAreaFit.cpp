#include "ui/SafeAreaFit.h"

#include "engine/Application.h"

std::optional<SafeAreaFit::Anchors> SafeAreaFit::AnchorsFor(engine::Rect safeArea, engine::Vector2 screen,
                                                            bool isCentered) {
    // A window not yet sized on its first frame would give anchors that are not numbers.
    if (!(screen.x > 0) || !(screen.y > 0)) return std::nullopt;
    if (isCentered)
        return Anchors{{(screen.x - safeArea.width) / screen.x, 0}, {safeArea.width / screen.x, safeArea.height / screen.y}};
    return Anchors{{safeArea.x / screen.x, safeArea.y / screen.y},
                   {(safeArea.x + safeArea.width) / screen.x, (safeArea.y + safeArea.height) / screen.y}};
}

void SafeAreaFit::Start() {
    rectTransform = &engine::RectTransform::Of(gameObject());
    std::optional<Anchors> anchors =
        AnchorsFor(engine::Application::safeArea(), engine::Application::screenSize(), isCentered);
    if (anchors) rectTransform->SetAnchors(anchors->min, anchors->max);
}
