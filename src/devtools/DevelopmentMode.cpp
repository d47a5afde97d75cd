/*
 * Creates the panel from its template, or does nothing when no template is set.
 */
#include "devtools/DevelopmentMode.h"

void DevelopmentMode::Init() {
    if (panelTemplate) engine::GameObject::Instantiate(panelTemplate, nullptr, "DevelopmentPanel");
}
