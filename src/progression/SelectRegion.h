#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// One row of the region screen; its mark shows on the player's region only.
class SelectRegion : public engine::Component, public IRegionSelectionHandler {
public:
    std::string region;
    engine::Handle<engine::GameObject> selection;
    engine::Handle<engine::Image> flag;

    void Init(const std::string& newRegion, const std::string& newFlag);
    // The row's button: saves the region at once, then every flag, region label and row follows.
    void Select();
    void OnSelect(const std::string& regionName) override { UpdateRegion(regionName); }
    void UpdateRegion(const std::string& regionName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
