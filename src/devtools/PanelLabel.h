#pragma once

#include <string>

#include "engine/ui/Text.h"

// Writes a text of the panel's own over a label's placeholder: the placeholder, a text of the
// string table, stops following the language from then on.
void WritePanelLabel(engine::Text& label, std::string text);
