/*
 * Moves pictures between PixelImage and files through SDL surfaces: loading goes from file to
 * surface to an RGBA copy, saving wraps the image's own pixels in a surface and writes them as
 * PNG.
 */
#include "engine/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

bool SavePng(const PixelImage& image, const std::string& path) {
    if (image.Empty()) {
        Debug::LogError("Cannot save " + path + ": the image is empty");
        return false;
    }
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. Writing the file only reads them, hence the const_cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("Cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Debug::LogError("Cannot save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

PixelImage ToPixelImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch can be larger than width * 4, while the image's
    // rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool LoadImageFile(const std::string& path, PixelImage& image) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Debug::LogError("Cannot load the image " + path + ": " + IMG_GetError());
        return false;
    }
    // The old contents of image are replaced here; a failed load above leaves them untouched.
    image = ToPixelImage(surface);
    SDL_FreeSurface(surface);
    return !image.Empty();
}

}  // namespace engine
