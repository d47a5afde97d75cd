#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "core/SoundManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// The hint button: pays a hint, or coins when no hint is left, and opens the shop when neither is
// enough. The board applies the hint and reports it back before anything is spent.
class HintController : public engine::Component, public ICurrencyHandler, public IHintUsedHandler {
public:
    static constexpr const char* shopScene = "Shop";

    engine::Handle<engine::Image> hintImage;
    engine::Handle<engine::GameObject> coinsPanel;
    engine::Handle<engine::GameObject> askToUsePanel;
    std::string hintActive = "hint";
    std::string hintInactive = "hint";
    int cost = 120;
    SimpleSound usageSound;
    // The balance on a badge beside the icon, shown while hints are left.
    engine::Handle<engine::GameObject> hintsBadge;
    engine::Handle<engine::Text> hintsCount;

    void TryUseHint();
    void UseHint();
    void OpenShop();
    void UpdateInfo();
    void OnUpdate() override;
    void OnUsed() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
