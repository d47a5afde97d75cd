/*
 * Rebuilds a theme's lookup by role from its list, clearing it first so that a second call does
 * not report every role as repeated.
 */
#include "core/ColorThemeData.h"

#include "engine/Log.h"

void ColorThemeData::BuildColors() {
    colors.Clear();
    for (const ColorPerEnum& entry : colorsList) {
        if (colors.ContainsKey(entry.type)) {
            engine::Debug::LogError(std::string("The ") + EnumName(themeName).data() + " theme names the role " +
                                    EnumName(entry.type).data() + " twice; the first colour is kept");
            continue;
        }
        colors[entry.type] = entry;
    }
}
