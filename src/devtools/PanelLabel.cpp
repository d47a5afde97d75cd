/*
 * Switches off a label's LocalizedText, where it has one, before assigning the given text.
 */
#include "devtools/PanelLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/LocalizedText.h"

void WritePanelLabel(engine::Text& label, std::string text) {
    if (auto* placeholder = label.gameObject().GetComponent<engine::LocalizedText>()) placeholder->SetEnabled(false);
    label.text = std::move(text);
}
