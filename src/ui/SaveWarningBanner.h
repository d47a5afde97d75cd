#pragma once

#include <system_error>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

// Tells the player, once per run and over every scene, that progress is not being saved and why,
// as soon as the save module knows. A tap on the banner, or a few seconds, puts it away.
class SaveWarningBanner : public engine::Component {
public:
    engine::Handle<engine::GameObject> banner;  // hidden until shown
    engine::Handle<engine::LocalizedText> reason;
    engine::Handle<engine::Text> folder;
    double showSeconds = 10;

    // The key of the string table that says why, for the reason a save failed.
    static const char* ReasonKey(std::error_code failure);

    void Dismiss();

protected:
    void Update() override;

private:
    void Show(std::error_code failure);

    bool shown = false;
    double hideAt = 0;
};
