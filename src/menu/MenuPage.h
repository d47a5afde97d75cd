#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// One page of the menu: its object shows only while its page is the selected one. A hidden page
// keeps listening, so a later change of page shows it again.
class MenuPage : public engine::Component, public IMenuChangeHandler {
public:
    int pageIndex = 0;

    void OnChangePage(int index) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A tab of the page bar: it selects its page, and it alone colours its icon and caption, Accent
// while its page is selected and AccentInactive otherwise. Its first colouring comes with the
// menu's opening page.
class PageHandler : public engine::Component, public IMenuChangeHandler, public IColorThemeHandler {
public:
    int pageIndex = 0;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;
    bool isActive = false;

    // Button action.
    void Open();
    void OnChangePage(int index) override;
    void OnRefresh() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
