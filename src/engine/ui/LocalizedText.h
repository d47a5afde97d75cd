#pragma once

#include "engine/Component.h"
#include "engine/Localization.h"

namespace engine {

// Shows a text of the string tables on the object's label and follows the selected locale while it
// is enabled.
class LocalizedText : public Component {
public:
    LocalizedString text;
    LocalizationSystem* system = &LocalizationSystem::Main();

    // Puts the text of the selected locale on the label now.
    void RefreshString();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

}  // namespace engine
