/*
 * Checks the display settings at both ends: switches flipped on the panel must change the labels
 * and clock of the board in play, and values saved to storage must shape a new board after a
 * relaunch. Labels are judged by their raw text, style markup included, so bold shows as a prefix
 * and a bold sign differs from a plain one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameTimerController.h"
#include "engine/ui/Text.h"
#include "support/GameSceneTest.h"
#include "ui/FontSettings.h"
#include "ui/ToggleData.h"

namespace {

constexpr const char* kPanel = "Game/Overlay/GameSettings";
constexpr const char* kBold = "<style=\"Bold\">";

class GameSettingsPanelTest : public GameSceneTest {
protected:
    // The texts of the board's labels that follow the display settings.
    std::vector<std::string> BoardLabels() {
        // Looks at the board's direct children only, and passes over those without font settings
        // or without a label set.
        std::vector<std::string> texts;
        for (auto& cell : automation.Find("Game/Canvas/SafeArea/Board")->children())
            if (auto* fonts = cell->GetComponent<FontSettings>(); fonts && fonts->label.Get())
                texts.push_back(fonts->label->text);
        return texts;
    }
    int Count(const std::string& text) {
        int n = 0;
        // The whole label must be equal, so a sign wrapped in bold markup does not count as the
        // bare sign.
        for (const std::string& label : BoardLabels()) n += label == text;
        return n;
    }
    GameTimerController& Clock() {
        return *automation.Find("Game/Canvas/SafeArea/TopBar/Clock")->GetComponent<GameTimerController>();
    }
    void OpenPanel() {
        Tap("Game/Canvas/SafeArea/TopBar/Pause");
        Tap("Game/Overlay/Paused/Card/Settings");
        automation.Frames(2);
    }
};

}  // namespace

// The gear on the pause card opens the board's settings; each switch changes the board at once,
// and leaving resumes play with the pause card gone.
TEST_F(GameSettingsPanelTest, TheSwitchesChangeTheBoardAtOnceAndLeavingResumes) {
    Boot();
    StartFromMenu("Easy");
    EXPECT_EQ(Text("Game/Canvas/SafeArea/TopBar/Difficulty"), "Easy");
    EXPECT_FALSE(Shown(kPanel));
    OpenPanel();
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown("Game/Overlay/Paused/Card/Easy"));
    EXPECT_FALSE(Shown("Game/Overlay/Paused/Card/Hard"));
    for (const std::string& label : BoardLabels()) EXPECT_EQ(label.find(kBold), std::string::npos) << label;
    // Counted before the switches, as the sign is gone afterwards. With three division signs on
    // the board, three bold slashes are expected below; a board with none expects none.
    const int divisions = Count("÷");

    Tap(std::string(kPanel) + "/Card/LargeFont/Switch");
    Tap(std::string(kPanel) + "/Card/Division/Switch");
    Tap(std::string(kPanel) + "/Card/Timer/Switch");
    for (const std::string& label : BoardLabels()) EXPECT_EQ(label.rfind(kBold, 0), 0u) << label;
    EXPECT_EQ(Count(std::string(kBold) + "/</style>"), divisions);
    // The clock is hidden by its alpha while its object stays in place, which is why it can still
    // be looked up here.
    EXPECT_EQ(Clock().canvasGroup->alpha, 0);
    EXPECT_TRUE(Data().isLargeFont);
    EXPECT_TRUE(Data().isSlashDivisionSign);
    EXPECT_FALSE(Data().isTimer);

    Tap(std::string(kPanel) + "/Card/Resume");
    automation.Frames(2);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FALSE(Shown("Game/Overlay/Paused"));
    EXPECT_FALSE(Clock().isPaused);

    // A second visit shows the switches as stored.
    OpenPanel();
    auto* bold = automation.Find(std::string(kPanel) + "/Card/LargeFont")->GetComponent<ToggleController>();
    EXPECT_TRUE(bold->isActive);
    auto* clock = automation.Find(std::string(kPanel) + "/Card/Timer")->GetComponent<ToggleController>();
    EXPECT_FALSE(clock->isActive);
}

// After a relaunch a new board comes up bold, with "/" and without its clock.
TEST_F(GameSettingsPanelTest, ANewBoardAfterARelaunchFollowsTheStoredSettings) {
    Boot();
    Data().isLargeFont = true;
    Data().isSlashDivisionSign = true;
    Data().isTimer = false;
    // The relaunched game is to find these values in storage, so they are saved first.
    DataStorage::Instance().SaveData();
    Relaunch();
    StartFromMenu("Hard");
    EXPECT_EQ(Clock().canvasGroup->alpha, 0);
    EXPECT_EQ(Count("÷"), 0);
    for (const std::string& label : BoardLabels()) {
        EXPECT_EQ(label.rfind(kBold, 0), 0u) << label;
        // The bold markup holds no colon itself, so the search can run over the whole label.
        EXPECT_EQ(label.find(":"), std::string::npos) << label;
    }
}
