/*
 * Reaches the controls of the menu's settings page by scene path, for fixtures whose `Base`
 * supplies `Tap` and `automation`. A test calls OpenPage first. The other helpers then work on the
 * list's content, and the named pieces are looked up afresh by a path below kPage on each call.
 */
#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AnimatedSwitch.h"

// The menu's settings page and its pieces, for a test fixture `Base` that drives the game.
template <class Base>
class WithSettingsPage : public Base {
protected:
    using Base::Base;
    static constexpr const char* kPage = "MainMenu/Canvas/SafeArea/Pages/Page2/Settings/List/Content";
    void OpenPage() {
        this->Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
        this->automation.Frames(2);
        ASSERT_TRUE(this->automation.Find(kPage)->activeInHierarchy());
    }
    std::string Path(const std::string& below) { return std::string(kPage) + "/" + below; }
    engine::GameObject* Find(const std::string& below) { return this->automation.Find(Path(below)); }
    // Scrolls the piece to the middle of the list, as a player would, and taps it.
    void TapOn(const std::string& below) {
        engine::RectTransform& content = engine::RectTransform::Of(*this->automation.Find(kPage));
        const float viewport = engine::RectTransform::Of(*content.gameObject().parent()).worldRect().Center().y;
        const float piece = engine::RectTransform::Of(*Find(below)).worldRect().Center().y;
        // Shifts the content by the gap between the two centres: with the viewport's at 900 and
        // the piece's at 400, and world and anchored units equal, the content rises by 500 and
        // carries the piece to 900.
        content.SetAnchoredPosition({0, content.anchoredPosition().y + viewport - piece});
        // The tap comes after these frames, so that it meets the list in its new place.
        this->automation.Frames(2);
        this->Tap(Path(below));
        this->automation.Frames(1);
    }
    void Scroll(float y) {
        engine::RectTransform::Of(*this->automation.Find(kPage)).SetAnchoredPosition({0, y});
        this->automation.Frames(2);
    }
    AnimatedSwitch& Switch(const std::string& row) {
        return *Find("Switches/" + row)->template GetComponent<AnimatedSwitch>();
    }
    std::string Text(const std::string& below) { return Find(below)->template GetComponent<engine::Text>()->text; }
    bool Marked(const std::string& below) { return Find(below + "/Selection")->activeSelf(); }
};
