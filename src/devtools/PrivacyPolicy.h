#pragma once

#include <string>

#include "devtools/DeveloperAccess.h"
#include "devtools/DevelopmentMode.h"
#include "engine/Component.h"
#include "engine/Object.h"

// The privacy-policy button: opens the privacy page through the system's URL handler, or the
// developer panel for the player whose name and region equal the access values while the entry is
// switched on. Nothing of it is stored: it asks afresh at every press.
class PrivacyPolicy : public engine::Component {
public:
    std::string URL;
    // The entry's switch (isDevModeCanBeEnabled) and its two access values.
    DeveloperAccess access;
    engine::Handle<DevelopmentMode> developmentMode;

    void Open();
};
