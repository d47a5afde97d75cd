/*
 * Tests the loading bar, whose width and label follow a percentage. The fixture builds a small
 * scene with a bar, a label and the controller joined to both, and the tests then read the bar's
 * size and the label's text after each call.
 */
#include <gtest/gtest.h>

#include "core/LoadScaleController.h"
#include "support/UiTest.h"

namespace {

class LoadScaleControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Load runs this builder, so it has to be set first. The pointers it fills are valid only
        // after Load.
        build = [this](engine::GameObject& root) {
            bar = &engine::RectTransform::Of(Child(root, "Bar", {10, 40}));
            label = &Child(root, "Count", {100, 40}).AddComponent<engine::Text>();
            controller = &root.AddComponent<LoadScaleController>();
            controller->minWidth = 100;
            controller->maxWidth = 500;
            controller->scale = bar;
            controller->countProc = label;
        };
        Load();
    }
    engine::RectTransform* bar = nullptr;
    engine::Text* label = nullptr;
    LoadScaleController* controller = nullptr;
};

struct ProcentCase {
    int proc;
    float width;
    const char* text;
};

class LoadScaleProcentTest : public LoadScaleControllerTest, public testing::WithParamInterface<ProcentCase> {};

TEST_P(LoadScaleProcentTest, TheBarWidthRunsFromTheSmallestToTheLargestAndTheLabelShowsThePercentage) {
    controller->SetProcent(GetParam().proc);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, GetParam().width);
    EXPECT_FLOAT_EQ(bar->sizeDelta().y, 40) << "the height stays";
    EXPECT_EQ(label->text, GetParam().text);
}

// With limits of 100 and 500, 37 percent gives 100 + 400 * 0.37 = 248.
INSTANTIATE_TEST_SUITE_P(Percentages, LoadScaleProcentTest,
                         testing::Values(ProcentCase{0, 100, "0%"}, ProcentCase{37, 248, "37%"},
                                         ProcentCase{100, 500, "100%"}));

TEST_F(LoadScaleControllerTest, InitShowsZero) {
    // Moves the bar off zero first, so the check proves that Init resets it.
    controller->SetProcent(80);
    controller->Init();
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 100);
    EXPECT_EQ(label->text, "0%");
}

}  // namespace
