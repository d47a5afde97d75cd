/*
 * Presses a privacy button over the booted menu and judges the result by two traces: the addresses
 * handed to the device and the developer panel among the objects kept across scenes. `Button`
 * builds a new button with its own access values, while the name and region come from the shared
 * game data, so a test can change the outcome from either side.
 */
#include <gtest/gtest.h>

#include "devtools/PrivacyPolicy.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "scenes/GameScenes.h"
#include "support/GameSceneTest.h"

namespace {

constexpr const char* kPage = "https://equagrid.test/privacy";

// The button over the booted menu, its entry opening the real panel.
class PrivacyPolicyTest : public GameSceneTest {
protected:
    PrivacyPolicy& Button(DeveloperAccess access, std::string url = kPage) {
        engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateRoot("PrivacyPolicy");
        auto& mode = object.AddComponent<DevelopmentMode>();
        mode.panelTemplate = scenes::BuildDevelopmentPanel;
        auto& button = object.AddComponent<PrivacyPolicy>();
        button.URL = std::move(url);
        button.access = std::move(access);
        // The button and the entry it calls sit on one object, so they live and go together.
        button.developmentMode = &mode;
        return button;
    }
    void Press(PrivacyPolicy& button) {
        button.Open();
        automation.Frames(2);
    }
    bool PanelOpen() { return automation.Find("DontDestroyOnLoad/DevelopmentPanel") != nullptr; }
};

}  // namespace

TEST_F(PrivacyPolicyTest, ThePrivacyPageOpensUnlessTheEntryIsOnAndBothValuesMatch) {
    Boot();
    engine::Device::Reset();
    Data().playerName = "QRV-2024";
    Data().region = "Norway";
    Press(Button({false, "QRV-2024", "Norway"}));
    Press(Button({true, "QRV-2024", "Sweden"}));
    EXPECT_EQ(engine::Device::openedURLs(), (std::vector<std::string>{kPage, kPage}));
    EXPECT_FALSE(PanelOpen());

    PrivacyPolicy& entry = Button({true, "QRV-2024", "Norway"});
    Press(entry);
    // Neither press may open the page, so the count stays at the two left by the refused buttons.
    Press(entry);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(engine::Device::openedURLs().size(), 2u);

    // A changed name closes the entry again; nothing about it was kept.
    Data().playerName = "QRV-2025";
    Press(entry);
    EXPECT_EQ(engine::Device::openedURLs().size(), 3u);
}

TEST_F(PrivacyPolicyTest, WithoutAnAddressNothingOpensAndAWarningSaysSo) {
    Boot();
    engine::Device::Reset();
    Press(Button({}, ""));
    EXPECT_TRUE(engine::Device::openedURLs().empty());
    EXPECT_TRUE(Logged("[Privacy Policy] No privacy-policy address is set: nothing to open"));
}
