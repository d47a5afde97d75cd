#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace platform {

// A dialog of the phone's system over every scene and ad: a dim backdrop and a card with a title, a
// message, optional content and a column of buttons. Only it takes the pointer and the back key
// while it shows; the back key or a tap outside the card dismisses it. It answers once: a button's
// action or the dismissal, after it has left the screen.
class DesktopDialog : public engine::Component, public engine::IBackKeyHandler {
public:
    struct Choice {
        std::string name;
        std::string key;
        std::function<void()> action;
    };
    struct Setup {
        std::string name;
        std::string titleKey;
        std::string messageKey;
        // Put into the card between the message and the buttons, in a box of `contentHeight`.
        std::function<void(engine::GameObject& content)> content;
        float contentHeight = 0;
        std::vector<Choice> choices;
        std::function<void()> onDismissed;
    };

    static DesktopDialog& Show(Setup setup);

    void Dismiss();
    void OnBackKey() override { Dismiss(); }

private:
    void Answer(const std::function<void()>& action);

    std::function<void()> onDismissed;
    bool answered = false;
};

}  // namespace platform
