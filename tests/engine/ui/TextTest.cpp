#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

TEST(RichText, TagsChangeColourSizeAndWeightUntilTheyClose) {
    // The arguments after the text are the base size, the base weight and whether tags are read.
    // The seven runs include the single spaces between closing and opening tags at index 3 and 5,
    // which is why "small" is run 4 and "B" is run 6.
    auto runs = ParseRichText("a <color=#FF0000>red <b>bold</b></color> <size=20>small</size> <style=\"Bold\">B</style>", 40, false, true);
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].text, "a ");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "red ");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, Color(1, 0, 0));
    EXPECT_EQ(runs[2].text, "bold");
    EXPECT_TRUE(runs[2].bold && runs[2].hasColor);
    EXPECT_EQ(runs[4].text, "small");
    EXPECT_EQ(runs[4].size, 20);
    EXPECT_EQ(runs[6].text, "B");
    EXPECT_TRUE(runs[6].bold);
    // The size tag has closed by now, so the run is back at the base size of 40.
    EXPECT_EQ(runs[6].size, 40);
}

TEST(RichText, UnknownOrBrokenTagsStayAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<i>x</i>", "<i>x</i>"},
        {"<color=#ZZZZZZ>x", "<color=#ZZZZZZ>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"x</b>", "x</b>"},
    };
    for (auto [in, shown] : cases) {
        std::string all;
        // The runs are joined because only the visible characters matter here, not how many runs a
        // rejected tag leaves behind.
        for (auto& r : ParseRichText(in, 40, false, true)) all += r.text;
        EXPECT_EQ(all, shown) << in;
    }
    // With tag reading off, even a well-formed tag is plain text, and the whole input is one run.
    auto plain = ParseRichText("<b>x</b>", 40, false, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>x</b>");
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    NullTextMeasurer m;
    // Each character is 0.55 x 100 = 55 units wide; a line of 300 units holds five.
    auto layout = TextLayout::Build(ParseRichText("ab cd efghijklmn\nz", 100, false, true), 300, m);
    std::vector<std::string> lines;
    for (auto& l : layout.lines) {
        std::string s;
        for (auto& p : l.pieces) s += p.text;
        lines.push_back(s);
    }
    // The space at a wrap belongs to neither line, the ten-letter word breaks into five and five,
    // and the newline puts z on its own line: four lines of 117 units.
    EXPECT_EQ(lines, (std::vector<std::string>{"ab cd", "efghi", "jklmn", "z"}));
    EXPECT_NEAR(layout.height, 4 * 117.0f, 0.01f);
    // A width of 0 means no limit: the 16 characters, spaces included, stay on one line of 880
    // units.
    auto whole = TextLayout::Build(ParseRichText("ab cd efghijklmn", 100, false, true), 0, m);
    EXPECT_EQ(whole.lines.size(), 1u);
    EXPECT_NEAR(whole.width, 16 * 55.0f, 0.01f);
}

TEST(TextLayout, CountsCharactersNotBytes) {
    NullTextMeasurer m;
    // Eight characters, but 15 bytes in UTF-8. Counting bytes would give 825 units instead of 440.
    auto layout = TextLayout::Build(ParseRichText("Привет ÷", 100, false, true), 0, m);
    EXPECT_NEAR(layout.width, 8 * 55.0f, 0.01f);
}

class TextTest : public UiTest {};

TEST_F(TextTest, PreferredHeightFollowsTheWidthAndAutoSizeFits) {
    build = [](GameObject& root) {
        auto& t = Child(root, "Label", {300, 120}).AddComponent<Text>();
        t.fontSize = 100;
        t.text = "ab cd ef";
    };
    Load();
    Text& t = *canvasObject->FindChild("Label")->GetComponent<Text>();
    // At size 100 the 300-unit width holds "ab cd" and pushes "ef" to a second line. The preferred
    // width ignores that limit and measures all eight characters on one line, 440 units.
    EXPECT_NEAR(t.preferredHeight(), 2 * 117.0f, 0.01f);
    EXPECT_NEAR(t.preferredWidth(), 8 * 55.0f, 0.01f);
    t.autoSize = true;
    t.fontSizeMin = 10;
    t.fontSizeMax = 100;
    // At 54 one line of 8 characters is 237.6 wide and 63.2 high; two lines would need 108 and more.
    float s = t.effectiveFontSize();
    // The layout must be the one for the fitted size, so it has to stay inside the 300 x 120
    // rectangle; the 0.01 allows for rounding.
    const TextLayout& l = t.layout();
    EXPECT_LE(l.height, 120.01f);
    EXPECT_LE(l.width, 300.01f);
    // At 100 the text takes two lines, 234 high against 120, so the size has to shrink. One line
    // still fits at 68 (8 x 0.55 x 68 = 299.2), so 50 is a loose lower bound.
    EXPECT_GE(s, 50);
    EXPECT_LT(s, 100);
}

TEST_F(TextTest, DrawsEachLineAlignedInsideItsRectangle) {
    RecordingRenderer r(540, 960);
    CanvasSystem::SetRenderer(&r);
    SetScreen(540, 960);
    build = [](GameObject& root) {
        auto& t = Child(root, "Label", {1000, 400}).AddComponent<Text>();
        t.fontSize = 100;
        t.alignment = TextAnchor::MiddleCenter;
        t.text = "<b>12</b> + 3";
        t.color = Color(0, 0, 1);
    };
    Load();
    driver.Frames(1);
    auto texts = r.Of("text");
    // One call for each weight. The space before the plus sign is not part of the drawn string,
    // yet it counts in the line's width below.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].detail, "12");
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[1].detail, "+ 3");
    // Drawn at half size in a 540 x 960 window; the line is centred on the screen centre.
    EXPECT_FLOAT_EQ(texts[0].rect.width, 50);
    // Halved for the window scale, the line is 172 wide, so it starts at 270 - 86 = 184. Its
    // height is 58.5, so its top lies 29.25 above the centre, at 450.75.
    float lineWidth = (2 * 62 + 4 * 55) / 2.0f;
    EXPECT_NEAR(texts[0].rect.x, 270 - lineWidth / 2, 0.5f);
    EXPECT_NEAR(texts[0].rect.y, 480 - 117 / 4.0f, 0.5f);
    EXPECT_EQ(texts[0].color, Color(0, 0, 1));
}

// What a label's drawing follows from.
struct LabelInputs {
    // Holds a bold and a coloured part, so that turning tags off or changing one of them alters
    // what is drawn.
    std::string text = "<b>12</b> + 3 and <color=#FF0000>some</color> more words";
    float fontSize = 40;
    bool bold = false;
    bool richText = true;
    bool wrapping = true;
    bool autoSize = false;
    // The two limits matter only while autoSize is on, so the cases that change them start with it
    // on.
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color{0, 0, 0, 1};
    // The label fills this holder.
    Vector2 holderSize{300, 200};
};

// Advances half as wide again as the stand-in's: a different font.
class WideMeasurer : public NullTextMeasurer {
public:
    float Width(std::string_view utf8, float pixelSize, FontWeight weight) override {
        return 1.5f * NullTextMeasurer::Width(utf8, pixelSize, weight);
    }
};

// Records like its base but measures with the wider font, so switching to it changes the layout
// while the label's own inputs stay the same.
class WideRecordingRenderer : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    TextMeasurer& Text() override { return wide_; }

private:
    WideMeasurer wide_;
};

class TextCacheTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
    }
    // The label stretches over its holder, so resizing the holder changes the label's rectangle
    // without touching the Text component.
    static GameObject& AddHolder(GameObject& root, const std::string& name) {
        GameObject& holder = Child(root, name, {300, 200});
        RectTransform::Of(Child(holder, "Label", {0, 0})).Stretch();
        holder.FindChild("Label")->AddComponent<Text>();
        return holder;
    }
    // Writes every input, changed or not, for both the old and the fresh label. A field added to
    // LabelInputs has to be written here too, or its case compares two labels that never received
    // it.
    static void Apply(const LabelInputs& in, GameObject& holder) {
        RectTransform::Of(holder).SetSizeDelta(in.holderSize);
        Text& t = *holder.FindChild("Label")->GetComponent<Text>();
        t.text = in.text;
        t.fontSize = in.fontSize;
        t.bold = in.bold;
        t.richText = in.richText;
        t.wrapping = in.wrapping;
        t.autoSize = in.autoSize;
        t.fontSizeMin = in.fontSizeMin;
        t.fontSizeMax = in.fontSizeMax;
        t.alignment = in.alignment;
        t.color = in.color;
    }
    // Each text call of the frame as one line.
    std::vector<std::string> TextCalls() const {
        std::vector<std::string> out;
        for (auto& c : recorder->Of("text")) {
            std::ostringstream line;
            // A text call keeps its font size in the rectangle's width. Numbers print with the
            // stream's default six significant digits, so smaller differences do not count.
            line << c.detail << " at " << c.rect.x << "," << c.rect.y << " size " << c.rect.width << (c.bold ? " bold" : "")
                 << " rgba " << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a;
            out.push_back(line.str());
        }
        return out;
    }

    RecordingRenderer standard{540, 960};
    WideRecordingRenderer wide{540, 960};
    // Points at the renderer in use; TextCalls reads from it, so it must change together with
    // CanvasSystem::SetRenderer.
    RecordingRenderer* recorder = &standard;
};

// A label drawn once, then changed, must draw what a label built with the new inputs draws.
TEST_F(TextCacheTest, EveryChangeOfAnInputShowsInTheNextFrame) {
    // `start` shapes the inputs of the first drawing, and `change` then edits those same inputs.
    struct Case {
        const char* name;
        std::function<void(LabelInputs&)> start;
        std::function<void(LabelInputs&)> change;
    };
    auto none = [](LabelInputs&) {};
    auto autoSized = [](LabelInputs& in) { in.autoSize = true; };
    // The smallest-size case needs a holder only 20 high: a line at 18 is 21.06 high and cannot
    // fit, so the lower limit decides the size. With a limit of 12 a smaller size fits, and the
    // drawing changes.
    const Case cases[] = {
        {"text", none, [](LabelInputs& in) { in.text = "7 + 8 and some more words"; }},
        {"a size tag", none, [](LabelInputs& in) { in.text = "<size=60>12</size> + 3 and <color=#FF0000>some</color> more words"; }},
        {"a colour tag", none, [](LabelInputs& in) { in.text = "<b>12</b> + 3 and <color=#00FF00>some</color> more words"; }},
        {"font size", none, [](LabelInputs& in) { in.fontSize = 56; }},
        {"bold", none, [](LabelInputs& in) { in.bold = true; }},
        {"rich text off", none, [](LabelInputs& in) { in.richText = false; }},
        {"wrapping off", none, [](LabelInputs& in) { in.wrapping = false; }},
        {"auto-size on", none, autoSized},
        {"auto-size largest", autoSized, [](LabelInputs& in) { in.fontSizeMax = 30; }},
        {"auto-size smallest", [](LabelInputs& in) { in.autoSize = true; in.holderSize = {300, 20}; },
         [](LabelInputs& in) { in.fontSizeMin = 12; }},
        {"narrower", none, [](LabelInputs& in) { in.holderSize = {200, 200}; }},
        {"lower, auto-sized", autoSized, [](LabelInputs& in) { in.holderSize = {300, 60}; }},
        {"alignment", none, [](LabelInputs& in) { in.alignment = TextAnchor::LowerRight; }},
        {"colour", none, [](LabelInputs& in) { in.color = Color(0, 0, 1, 1); }},
        {"font", none, [this](LabelInputs&) {
             // The font is no input of the label, so this case leaves the inputs alone and swaps
             // the renderer under the drawn label.
             recorder = &wide;
             CanvasSystem::SetRenderer(recorder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that a case which swaps the renderer does not affect one
        // after it.
        recorder = &standard;
        CanvasSystem::SetRenderer(recorder);
        LabelInputs in;
        c.start(in);
        // Captures the inputs by reference: Load() must run before `change`, and the function is
        // good only within this pass of the loop.
        build = [&](GameObject& root) { Apply(in, AddHolder(root, "Changed")); };
        Load();
        driver.Frames(1);
        std::vector<std::string> before = TextCalls();
        c.change(in);
        GameObject& changedHolder = *canvasObject->FindChild("Changed");
        Apply(in, changedHolder);
        driver.Frames(1);
        std::vector<std::string> changed = TextCalls();
        // Hidden, so that the third frame records the fresh label alone.
        changedHolder.SetActive(false);
        Apply(in, AddHolder(*canvasObject, "Fresh"));
        driver.Frames(1);
        // Without this check, a change with no visible effect would pass the comparison below even
        // if the label had kept its old drawing.
        EXPECT_NE(changed, before) << "the change must show";
        EXPECT_EQ(changed, TextCalls());
    }
}

}  // namespace
