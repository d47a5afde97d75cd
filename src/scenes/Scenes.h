#pragma once

#include <string>

namespace scenes {

// The scene the game opens first.
inline constexpr const char* StartupScene = "Startup";

// Registers the builder of every scene of the game with the scene manager, and the game's pictures
// as the sprites' picture source.
void RegisterScenes();

// Reads the editor data the scenes are built from (Assets::Folder()) and their values of the loaded
// settings; throws DataError naming the file and field at the first one that is malformed, or
// SettingsError naming the file and key of a mistyped setting. The scene builders load it when
// nobody did.
void LoadEditorData();

}  // namespace scenes
