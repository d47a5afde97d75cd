#pragma once

#include "engine/GameObject.h"

namespace scenes {

// The menu's settings page under `page`, which it fills: the profile header and name field, the
// four switches, the theme choice, the language buttons, rate-us, how-to-play and the privacy
// policy at the foot, in a list that scrolls.
void BuildSettingsPage(engine::GameObject& page);

}  // namespace scenes
