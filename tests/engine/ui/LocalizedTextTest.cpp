/*
 * Checks that a label bound to a table key shows the text of the selected locale and follows later
 * changes while it is active. The fixture owns a localization system with English and German and
 * loads an empty scene, in which a helper creates the labels.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class LocalizedTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The German cell of OnlyEnglish is left empty, which makes the label fall back to the
        // English text.
        system.AddTable("GoogleTable", engine::StringTable::Parse("Key,en,de\nEasy,Easy,Leicht\nOnlyEnglish,Only,\n", "t.csv"));
        engine::SceneManager::RegisterScene("UI", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("UI");
        engine::SceneManager::ApplyPending();
    }
    engine::Text& Label(const std::string& key) {
        engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateRoot(key);
        auto& label = object.AddComponent<engine::Text>();
        // The object stays inactive until both key and system are set, so the component is first
        // enabled with everything it needs.
        object.SetActive(false);
        auto& localized = object.AddComponent<engine::LocalizedText>();
        localized.text = {"GoogleTable", key};
        localized.system = &system;
        object.SetActive(true);
        return label;
    }
    engine::LocalizationSystem system{{{"en", "English"}, {"de", "Deutsch"}}};
};

}  // namespace

TEST_F(LocalizedTextTest, ShowsTheSelectedLocaleAndFollowsEveryChange) {
    engine::Text& easy = Label("Easy");
    engine::Text& fallback = Label("OnlyEnglish");
    engine::Text& missing = Label("NoSuchKey");
    EXPECT_EQ(easy.text, "Easy");
    system.SetSelectedLocale({"de", "Deutsch"});
    EXPECT_EQ(easy.text, "Leicht");
    EXPECT_EQ(fallback.text, "Only");
    EXPECT_EQ(missing.text, "NoSuchKey");
}

TEST_F(LocalizedTextTest, ADisabledOrDestroyedTextStopsFollowing) {
    engine::Text& easy = Label("Easy");
    easy.gameObject().SetActive(false);
    system.SetSelectedLocale({"de", "Deutsch"});
    EXPECT_EQ(easy.text, "Easy");
    easy.gameObject().SetActive(true);
    // The change made while the label was inactive is caught up on when it is enabled.
    EXPECT_EQ(easy.text, "Leicht");
    engine::GameObject::Destroy(&easy.gameObject());
    driver.Frames(1);
    // The object is gone after the frame above; a listener left behind would be called by this
    // change.
    system.SetSelectedLocale({"en", "English"});
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 0);
}
