/*
 * Turns a label's string into positioned pieces and draws them. ParseRichText splits the string
 * into runs of one style, TextLayout::Build wraps the runs into lines of pieces, and Draw scales
 * the pieces to the screen. Two stores save repeated work: a small cache of layouts by input,
 * which the size search and the preferred sizes go through, and the resolved size and layout for
 * drawing, redone only when DrawnKeyNow gives a different key. Positions within a layout run from
 * the top down.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The style in force at one tag depth. When hasColor is false the label's own colour applies.
struct Style {
    float size;
    bool bold;
    bool hasColor;
    Color color;
};

// Applies one tag (the text between '<' and '>'); false when it is no tag we know.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack, std::vector<std::string>& open) {
    Style top = stack.back();
    // stack and open grow and shrink together, with stack one longer, so the base style cannot be
    // popped.
    auto push = [&](Style s, const char* name) {
        stack.push_back(s);
        open.emplace_back(name);
        return true;
    };
    auto pop = [&](const char* name) {
        // Only the innermost open tag may close: a closing b while a color is still open is
        // refused and stays as text.
        if (open.empty() || open.back() != name) return false;
        open.pop_back();
        stack.pop_back();
        return true;
    };
    if (tag == "b") return push({top.size, true, top.hasColor, top.color}, "b");
    if (tag == "/b") return pop("b");
    if (tag == "style=\"Bold\"") return push({top.size, true, top.hasColor, top.color}, "style");
    if (tag == "/style") return pop("style");
    if (tag == "/color") return pop("color");
    if (tag == "/size") return pop("size");
    if (tag.starts_with("color=")) {
        std::string value(tag.substr(6));
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        Color c;
        if (!Color::FromHex(value.c_str(), c)) return false;
        return push({top.size, top.bold, true, c}, "color");
    }
    if (tag.starts_with("size=")) {
        std::string_view value = tag.substr(5);
        float n = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), n);
        // The number must fill the whole value and be above zero: 40 passes, while 40px and 0 are
        // refused.
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n <= 0) return false;
        return push({n, top.bold, top.hasColor, top.color}, "size");
    }
    return false;
}

// A stray continuation byte or an invalid lead counts as 1, so a loop over the text still moves
// forward.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

FontWeight Weight(bool bold) { return bold ? FontWeight::Bold : FontWeight::Regular; }

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float size, bool bold, bool richText) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{{size, bold, false, Color()}};
    std::vector<std::string> open;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(current), s.size, s.bold, s.hasColor, s.color});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                // ApplyTag works on copies because flush must still write the text gathered so far
                // in the old style, and a refused tag must leave the open styles alone.
                std::vector<Style> nextStack = stack;
                std::vector<std::string> nextOpen = open;
                // A tag we do not know stays in the text as written.
                if (ApplyTag(text.substr(i + 1, close - i - 1), nextStack, nextOpen)) {
                    flush();
                    stack = std::move(nextStack);
                    open = std::move(nextOpen);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag just its opening bracket is kept and the scan goes on with the next
        // character, so a known tag that starts before the same closing bracket is still found.
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float wrapWidth, TextMeasurer& measurer) {
    TextLayout out;
    out.lines.emplace_back();
    float x = 0;
    std::string pendingSpace;
    float pendingWidth = 0;
    int lastRun = -1;
    float baseSize = runs.empty() ? 40 : runs.front().size;
    bool baseBold = !runs.empty() && runs.front().bold;

    auto newLine = [&] {
        out.lines.emplace_back();
        x = 0;
        pendingSpace.clear();
        pendingWidth = 0;
        lastRun = -1;
    };
    auto place = [&](int runIndex, const TextRun& run, std::string_view word, float width) {
        Line& line = out.lines.back();
        // Words of one run on one line join into a single piece, together with the spaces held
        // back between them. A new run starts its own piece, and the spaces before it become part
        // of its x offset.
        if (lastRun == runIndex && !line.pieces.empty()) {
            Piece& p = line.pieces.back();
            p.text += pendingSpace;
            p.text += word;
            p.width += pendingWidth + width;
        } else {
            FontMetrics m = measurer.Metrics(run.size, Weight(run.bold));
            line.pieces.push_back({std::string(word), x + pendingWidth, width, run.size, m.ascent, run.bold, run.hasColor, run.color});
        }
        x += pendingWidth + width;
        line.width = x;
        pendingSpace.clear();
        pendingWidth = 0;
        lastRun = runIndex;
    };

    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        FontWeight weight = Weight(run.bold);
        std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                newLine();
                ++i;
                continue;
            }
            if (c == ' ') {
                // Spaces wait until a word follows, so those at the start or end of a line add
                // neither text nor width.
                if (!out.lines.back().pieces.empty()) {
                    pendingSpace += ' ';
                    pendingWidth += measurer.Width(" ", run.size, weight);
                }
                ++i;
                continue;
            }
            size_t end = text.find_first_of(" \n", i);
            if (end == std::string_view::npos) end = text.size();
            std::string_view word = text.substr(i, end - i);
            i = end;
            float width = measurer.Width(word, run.size, weight);
            // With characters 11 wide and a wrap width of 70, "aaa bbb" needs 33 + 11 + 33 = 77,
            // so bbb starts a new line and the space is dropped.
            if (wrapWidth > 0 && x + pendingWidth + width > wrapWidth && !out.lines.back().pieces.empty()) {
                newLine();
            }
            if (wrapWidth > 0 && width > wrapWidth) {
                // A word wider than a line is broken between characters.
                size_t start = 0;
                while (start < word.size()) {
                    size_t take = 0, next = start;
                    float chunkWidth = 0;
                    while (next < word.size()) {
                        size_t len = CodePointLength(static_cast<unsigned char>(word[next]));
                        float w = measurer.Width(word.substr(start, next + len - start), run.size, weight);
                        // The test on take lets one character through even when it is wider than
                        // the line; without it the chunk would stay empty and the outer loop would
                        // not end. At 11 per character and a width of 40, eight characters split
                        // into 3, 3 and 2.
                        if (w > wrapWidth - x && take > 0) break;
                        next += len;
                        take = next - start;
                        chunkWidth = w;
                    }
                    place(static_cast<int>(r), run, word.substr(start, take), chunkWidth);
                    start += take;
                    if (start < word.size()) newLine();
                }
                continue;
            }
            place(static_cast<int>(r), run, word, width);
        }
    }
    // The first run's metrics are the least a line gets, so an empty line keeps its height.
    FontMetrics base = measurer.Metrics(baseSize, Weight(baseBold));
    for (Line& line : out.lines) {
        line.ascent = base.ascent;
        line.lineHeight = base.lineHeight;
        for (const Piece& p : line.pieces) {
            FontMetrics m = measurer.Metrics(p.size, Weight(p.bold));
            line.ascent = std::max(line.ascent, m.ascent);
            line.lineHeight = std::max(line.lineHeight, m.lineHeight);
        }
        out.width = std::max(out.width, line.width);
        out.height += line.lineHeight;
    }
    return out;
}

// The reference points into the cache, and a later call may overwrite its slot, so use it before
// asking for another layout. ResolveDrawn keeps a copy for this reason.
const TextLayout& Text::LayoutFor(float size, float wrapWidth) {
    TextMeasurer& measurer = CanvasSystem::textMeasurer();
    for (auto& [k, layout] : cache_)
        if (k.size == size && k.wrapWidth == wrapWidth && k.bold == bold && k.richText == richText && k.measurer == &measurer &&
            k.text == text)
            return layout;
    CacheKey key{text, size, wrapWidth, bold, richText, &measurer};
    TextLayout layout = TextLayout::Build(ParseRichText(text, size, bold, richText), wrapWidth, measurer);
    constexpr size_t kSlots = 4;
    if (cache_.size() < kSlots) {
        cache_.emplace_back(std::move(key), std::move(layout));
        return cache_.back().second;
    }
    auto& slot = cache_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % kSlots;
    slot = {std::move(key), std::move(layout)};
    return slot.second;
}

// Settings that cannot affect the result are zeroed, so changing them costs no new layout. Colour
// and alignment are left out because they do not change line breaks or sizes.
Text::DrawnKey Text::DrawnKeyNow() {
    // Auto-sizing reads the whole rectangle, a fixed size only the width it wraps at.
    Vector2 size = rectTransform().size();
    Vector2 room{wrapping || autoSize ? size.x : 0, autoSize ? size.y : 0};
    return {text, autoSize ? 0 : fontSize, autoSize ? fontSizeMin : 0, autoSize ? fontSizeMax : 0, room,
            bold, wrapping, richText, autoSize, &CanvasSystem::textMeasurer()};
}

void Text::ResolveDrawn() {
    DrawnKey key = DrawnKeyNow();
    if (key == drawnKey_) return;
    drawnSize_ = FitFontSize();
    drawn_ = LayoutFor(drawnSize_, wrapping ? key.room.x : 0);
    drawnKey_ = std::move(key);
}

float Text::effectiveFontSize() {
    ResolveDrawn();
    return drawnSize_;
}

float Text::FitFontSize() {
    if (!autoSize) return fontSize;
    Vector2 room = rectTransform().size();
    float wrapWidth = wrapping ? room.x : 0;
    auto fits = [&](float s) {
        const TextLayout& l = LayoutFor(s, wrapWidth);
        // The small tolerance absorbs rounding, so text that exactly fills the room still fits.
        return l.height <= room.y + 0.01f && l.width <= room.x + 0.01f;
    };
    float lo = std::min(fontSizeMin, fontSizeMax), hi = std::max(fontSizeMin, fontSizeMax);
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    // Whole sizes only, so a label does not flicker between near-equal sizes.
    int a = static_cast<int>(lo), b = static_cast<int>(hi);
    // With bounds of 10 and 40 and room for sizes up to 18, the tries are 25, 17, 21, 19 and 18,
    // and the search ends with a at 18 and b at 19.
    while (b - a > 1) {
        int mid = (a + b) / 2;
        if (fits(static_cast<float>(mid)))
            a = mid;
        else
            b = mid;
    }
    return static_cast<float>(a);
}

const TextLayout& Text::layout() {
    ResolveDrawn();
    return drawn_;
}

float Text::preferredHeight() {
    // An auto-sized label is measured at its largest size, so the answer does not depend on the
    // height it has now.
    return LayoutFor(autoSize ? fontSizeMax : fontSize, wrapping ? rectTransform().size().x : 0).height;
}

float Text::preferredWidth() { return LayoutFor(autoSize ? fontSizeMax : fontSize, 0).width; }

float Text::preferredSize(Axis axis) { return axis == Axis::Horizontal ? preferredWidth() : preferredHeight(); }

bool Text::Fits() {
    const TextLayout& l = layout();
    Vector2 room = rectTransform().size();
    return l.width <= room.x + 0.01f && l.height <= room.y + 0.01f;
}

Rect Text::LinesRect() {
    const TextLayout& l = layout();
    if (text.empty() || l.lines.empty()) return {};
    Vector2 room = rectTransform().size();
    Vector2 align = AlignmentFractions(alignment);
    // Starts inside out so that the lines set both ends: widths of 100 and 60 at a fraction of 0.5
    // in a room of 200 start at 50 and 70, giving left 50 and right 150.
    float left = room.x, right = 0;
    for (const TextLayout::Line& line : l.lines) {
        float x = (room.x - line.width) * align.x;
        left = std::min(left, x);
        right = std::max(right, x + line.width);
    }
    return {left, (room.y - l.height) * align.y, std::max(0.0f, right - left), l.height};
}

void Text::Draw(UiDrawContext& context) {
    if (text.empty()) return;
    Color base = DrawColor(color, context.alpha);
    if (base.a <= 0) return;
    RectTransform& rt = rectTransform();
    Rect local = rt.rect();
    Rect screen = context.ScreenRect(rt);
    // Screen units per local unit: a rectangle 200 wide shown 300 wide gives 1.5, so size 20 is
    // drawn at 30. Without a width the ratio of the heights is used, and without either the canvas
    // factor times the transform's scale.
    float scale = local.width > 0 ? screen.width / local.width : context.canvas.scaleFactor() * transform().lossyScale().x;
    if (local.width <= 0 && local.height > 0) scale = screen.height / local.height;
    const TextLayout& l = layout();
    Vector2 align = AlignmentFractions(alignment);
    float y = (local.height - l.height) * align.y;
    for (const TextLayout::Line& line : l.lines) {
        float x = (local.width - line.width) * align.x;
        for (const TextLayout::Piece& p : line.pieces) {
            // A tag's colour replaces the label's own but still fades with the label's alpha.
            Color c = p.hasColor ? DrawColor(p.color.WithAlpha(p.color.a * color.a), context.alpha) : base;
            // Pieces of a line share a baseline: with a line ascent of 37.2, a piece whose ascent
            // is 18.6 starts 18.6 lower, before scaling.
            Vector2 topLeft{screen.x + (x + p.x) * scale, screen.y + (y + line.ascent - p.ascent) * scale};
            context.renderer.DrawText(p.text, topLeft, p.size * scale, Weight(p.bold), c);
        }
        y += line.lineHeight;
    }
}

}  // namespace engine
