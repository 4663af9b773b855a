/*
 * Decodes a picture through SDL_image, converts it to one fixed byte order and copies it into a
 * vector without row padding, so Pixel can compute offsets from the width alone.
 */
#include "engine/sdl/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

std::optional<PngImage> PngImage::Load(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) {
    LogWarn("PNG: cannot read '{}': {}", file.string(), IMG_GetError());
    return std::nullopt;
  }
  // ABGR8888 is R, G, B, A in memory on little-endian machines; RGBA32 names that everywhere.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check, so a failed conversion does not leak it.
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  PngImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Copied row by row because the surface's pitch may exceed width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

uint32_t PngImage::Pixel(int x, int y) const {
  // Outside the picture the result is 0, the same as a fully transparent black pixel.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  // Bytes 255, 128, 0, 255 give 0xFF8000FF on any machine.
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace engine
