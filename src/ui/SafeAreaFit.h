#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

// Fits its rectangle to the part of the screen no notch or bar covers, once, on its first frame.
class SafeAreaFit : public engine::Component {
public:
    // Keeps the whole horizontal inset as a margin on both sides and runs from the bottom edge.
    bool isCentered = false;
    engine::Handle<engine::RectTransform> rectTransform;

    struct Anchors {
        engine::Vector2 min, max;
    };
    // The anchors for a safe area on a screen of that size; none for a screen without size.
    static std::optional<Anchors> AnchorsFor(engine::Rect safeArea, engine::Vector2 screen, bool isCentered);

protected:
    void Start() override;
};
