/*
 * Writes a localized string to the object's Text when enabled and again on each locale change,
 * until disabling removes the listener by its stored id.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::RefreshString() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) {
        Debug::LogWarning("LocalizedText on " + gameObject().name() + " has no label to show \"" + text.key + "\" on");
        return;
    }
    label->text = text.GetLocalizedString(*system);
}

void LocalizedText::OnEnable() {
    // The callback captures a handle and checks it, so it does nothing once the component cannot
    // be resolved.
    Handle<LocalizedText> self(this);
    listener_ = system->AddSelectedLocaleChangedListener([self](const Locale&) {
        if (LocalizedText* component = self.Get()) component->RefreshString();
    });
    RefreshString();
}

void LocalizedText::OnDisable() { system->RemoveSelectedLocaleChangedListener(listener_); }

}  // namespace engine
