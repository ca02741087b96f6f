/*
 * Moves pictures between files or memory and tightly packed RGBA bytes by way of SDL surfaces.
 * Both loading functions pass their surface, null on failure, to fromSurface, which converts and
 * frees it, so errors are raised in one place.
 */
#include "Engine/Render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace Engine {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
    // Four bytes a pixel: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels without copying, so they must outlive it and hold
    // width * height * 4 bytes. SDL asks for a non-const pointer, hence the cast.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    const int result = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

namespace {

/// Copies a decoded surface into RGBA rows and frees it; `what` names the source in errors.
Image fromSurface(SDL_Surface* loaded, const std::string& what) {
    if (!loaded) throw std::runtime_error("cannot read " + what + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("cannot convert " + what + ": " + SDL_GetError());
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    // Copied row by row because a surface's pitch may be wider than its pixels, while Image keeps
    // no padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

Image LoadImage(const std::filesystem::path& file) {
    return fromSurface(IMG_Load(file.c_str()), file.string());
}

Image DecodeImage(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream itself, whether or not decoding succeeds.
    return fromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, "the picture");
}

}  // namespace Engine
