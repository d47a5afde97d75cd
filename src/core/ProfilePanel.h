#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

// The profile header: the player's name in a row laid out once per redraw. Its random name code
// is also the save module's, for the first "Guest-" name.
class ProfilePanel : public engine::Component, public IProfileHandler {
public:
    engine::Handle<engine::Text> playerLabel;
    engine::Handle<engine::HorizontalLayoutGroup> horizontalLayoutGroup;

    void OnUpdatePlayerName() override;

    // `length` characters drawn uniformly from "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" by a generator
    // of its own, so drawing a name never advances the generators that boards rely on.
    static std::string RandomString(int length);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
