#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// One tab of a tab set: pressing it selects its index; every tab then shows its content and its
// active frame exactly when the index is its own.
class SelectItemPanel : public engine::Component, public IItemsHandler {
public:
    int index = 0;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Image> frame;
    std::string active;
    std::string inActive;

    // The tab's button action.
    void Open();
    void OnItemPanelSelect(int selected) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
