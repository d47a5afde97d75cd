#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

// Fits its rectangle to the part of its canvas no notch or bar covers, once, on its first frame.
class SafeAreaFit : public engine::Component {
public:
    // Keeps the whole horizontal inset as a margin on both sides and runs from the bottom edge.
    bool isCentered = false;
    engine::Handle<engine::RectTransform> rectTransform;

    struct Anchors {
        engine::Vector2 min, max;
    };
    // The anchors that fit a rectangle inside `area` (its parent's) to `safe`, both in the canvas's
    // units with y up; none when either has no size (a window not yet sized).
    static std::optional<Anchors> AnchorsFor(engine::Rect safe, engine::Rect area, bool isCentered);

protected:
    void Start() override;
};
