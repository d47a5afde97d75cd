#pragma once

#include <string>

#include "engine/PixelImage.h"

struct SDL_Surface;

namespace engine {

// False (and logged) when the file cannot be written.
bool SavePng(const PixelImage& image, const std::string& path);
// Any format SDL_image reads; false (and logged) when it cannot.
bool LoadImageFile(const std::string& path, PixelImage& image);
// A copy of the surface's pixels as RGBA.
PixelImage ToPixelImage(SDL_Surface* surface);

}  // namespace engine
