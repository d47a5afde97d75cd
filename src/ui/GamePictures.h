#pragma once

// Makes the game's pictures known to every sprite registry: its icons, flags and medals first, then
// the colour themes' pictures. Once per process is enough; more calls change nothing.
void RegisterGamePictures();
