#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/AutomationDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace readable_texts {

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
inline engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}
inline bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
// The part of a drawn rectangle that the masks above it let through; none when they hide it all.
inline std::optional<engine::Rect> Unmasked(const engine::GameObject& object, engine::Rect drawn) {
    for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
        if (!up->GetComponent<engine::RectMask2D>()) continue;
        drawn = Intersection(drawn, engine::AutomationDriver::ScreenRect(*up));
        if (drawn.width <= 0 || drawn.height <= 0) return std::nullopt;
    }
    return drawn;
}
inline float Alpha(const engine::Graphic& graphic) {
    return graphic.color.a * engine::CanvasGroup::EffectiveAlpha(graphic.gameObject());
}

}  // namespace readable_texts

// Every text shown under `root` (a path prefix such as "Shop/") fits its rectangle, and no two of
// one canvas overlap where their lines are drawn. A text a mask clips away, or an opaque panel drawn
// later covers whole, is not shown; where an opaque panel drawn between two texts hides the earlier
// one (a dialog's card over the screen under it), they do not meet. `what` names the screen in the failures.
inline void ExpectReadable(engine::AutomationDriver& automation, const std::string& root, const std::string& what) {
    using namespace readable_texts;
    struct Shown {
        std::string path;
        const engine::Canvas* canvas;
        engine::Rect drawn;
        size_t order;
    };
    struct Cover {
        const engine::Canvas* canvas;
        engine::Rect rect;
        size_t order;
    };
    const std::vector<engine::AutomationDriver::ObjectInfo> tree = automation.Tree();
    std::vector<Shown> shown;
    std::vector<Cover> covers;
    for (size_t order = 0; order < tree.size(); ++order) {
        const engine::AutomationDriver::ObjectInfo& info = tree[order];
        if (!info.active) continue;
        auto* image = info.object->GetComponent<engine::Image>();
        if (image && image->enabled() && image->sprite.empty() && Alpha(*image) >= 0.99f)
            covers.push_back({engine::Canvas::Of(*info.object), info.rect, order});
        if (info.path.rfind(root, 0) != 0 || !info.fits) continue;
        auto* text = info.object->GetComponent<engine::Text>();
        if (!text->enabled() || text->text.empty() || Alpha(*text) <= 0.01f) continue;
        std::optional<engine::Rect> drawn = Unmasked(*info.object, *info.drawnRect);
        if (!drawn) continue;
        EXPECT_TRUE(*info.fits) << what << ": " << info.path << " \"" << text->text << "\" does not fit";
        shown.push_back({info.path, engine::Canvas::Of(*info.object), *drawn, order});
    }
    // Whether an opaque panel of the canvas drawn after `order` and before `before` covers the area.
    auto hidden = [&](const engine::Canvas* canvas, const engine::Rect& area, size_t order, size_t before) {
        return std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
            return c.canvas == canvas && c.order > order && c.order < before && Contains(c.rect, area);
        });
    };
    std::erase_if(shown, [&](const Shown& s) { return hidden(s.canvas, s.drawn, s.order, tree.size()); });
    EXPECT_GE(shown.size(), 2u) << what << ": no texts under " << root;
    // In tree order, so that the first of a pair is drawn first.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown &under = shown[i], &over = shown[j];
            if (under.canvas != over.canvas || !Overlap(under.drawn, over.drawn)) continue;
            EXPECT_TRUE(hidden(under.canvas, Intersection(under.drawn, over.drawn), under.order, over.order))
                << what << ": " << under.path << " overlaps " << over.path;
        }
}
