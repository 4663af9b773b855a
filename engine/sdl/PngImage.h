#pragma once
// A picture read from a PNG file as 8-bit RGBA rows, top row first: for checking screenshots.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // None (and a log line) when the file is missing or not a picture.
  static std::optional<PngImage> Load(const std::filesystem::path& file);
  // RGBA of a pixel packed as 0xRRGGBBAA.
  uint32_t Pixel(int x, int y) const;
};

}  // namespace engine
