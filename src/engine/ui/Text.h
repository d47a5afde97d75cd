#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

class TextMeasurer;

// A stretch of text with one look, from the rich-text tags <color=#RRGGBB>, <size=N>, <b> and
// <style="Bold"> (each closed by its </...> tag); other tags stay as they are written.
struct TextRun {
    std::string text;
    float size = 40;
    bool bold = false;
    bool hasColor = false;
    Color color;
};

std::vector<TextRun> ParseRichText(std::string_view text, float size, bool bold, bool richText);

// Runs broken into lines at spaces (and inside a word too long for a line), in units with the
// origin at the top left and y down.
struct TextLayout {
    struct Piece {
        std::string text;
        float x = 0, width = 0, size = 0, ascent = 0;
        bool bold = false;
        bool hasColor = false;
        Color color;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, ascent = 0, lineHeight = 0;
    };
    std::vector<Line> lines;
    float width = 0, height = 0;

    // wrapWidth <= 0 keeps every line whole.
    static TextLayout Build(const std::vector<TextRun>& runs, float wrapWidth, TextMeasurer& measurer);
};

// A UTF-8 text label: alignment, wrapping, optional auto-sizing between two sizes, rich text.
// Sizes are in canvas units; layout is measured at the reference size, so a label wraps the same
// at every window size.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = true;
    bool richText = true;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;

    // The size drawn: fontSize, or the largest size between the bounds that fits when auto-sizing.
    float effectiveFontSize();
    // The height of the text at the rectangle's width, and the width of its longest line.
    float preferredHeight();
    float preferredWidth();
    float preferredSize(Axis axis) override;
    const TextLayout& layout();
    // Whether the lines, laid out at the drawn size, fit the rectangle.
    bool Fits();
    // Where the lines are drawn inside the rectangle: units from its top left corner, y down.
    Rect LinesRect();

    void Draw(UiDrawContext& context) override;

private:
    const TextLayout& LayoutFor(float size, float wrapWidth);

    struct CacheKey {
        std::string text;
        float size = -1, wrapWidth = -1;
        bool bold = false, richText = false;
        const TextMeasurer* measurer = nullptr;
    };
    // A few recent layouts: the drawn one, the unwrapped one for the preferred width, and the
    // tries of an auto-size search.
    std::vector<std::pair<CacheKey, TextLayout>> cache_;
    size_t nextSlot_ = 0;

    // Everything the drawn size and layout follow from; while it stays the same, a frame neither
    // parses nor measures the label again.
    struct DrawnKey {
        std::string text;
        float fontSize = -1, fontSizeMin = -1, fontSizeMax = -1;
        Vector2 room{-1, -1};
        bool bold = false, wrapping = false, richText = false, autoSize = false;
        const TextMeasurer* measurer = nullptr;
        bool operator==(const DrawnKey&) const = default;
    };
    DrawnKey DrawnKeyNow();
    // The auto-size search, or fontSize.
    float FitFontSize();
    // Worked out again only when an input of DrawnKey has changed.
    void ResolveDrawn();
    DrawnKey drawnKey_;
    float drawnSize_ = 0;
    TextLayout drawn_;
};

}  // namespace engine
