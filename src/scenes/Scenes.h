#pragma once

#include <string>

namespace scenes {

// The scene the game opens first.
inline constexpr const char* StartupScene = "Startup";
// The board-shape editor's scene.
inline constexpr const char* PuzzleCreatorScene = "PuzzleCreator";

// Registers the builder of every scene of the game with the scene manager, and the game's pictures
// with the sprites.
void RegisterScenes();

}  // namespace scenes
