// Draws the pictures of the game's looks: the backdrop and the in-game plate of every environment
// (Textures/Environment/{id}/Bg and Plate, Backdrops.cpp), the shelves of every container style (Textures/Container/{id}/,
// recoloured from the board's own shelf pictures), the style shop's item pictures
// (AdvancedShop/{Environment|Container}/{id}), the switch pictures of the pause and settings
// dialogs and the app icon. Everything is procedural, so there is no licence to keep. Run by hand:
//   cmake --build build/dev --target looks_pictures
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Backdrops.h"
#include "Raster.h"

namespace {

namespace fs = std::filesystem;
using looks::Hex;
using looks::Mix;
using looks::Raster;
using looks::Rgba;

// A container style: the shelf pictures' brightness mapped onto the style's own dark-to-light ramp
// (style 1 keeps the pictures as they are).
struct ShelfStyle {
  int id;
  // Equal values mean "do not recolour", so a style of one flat colour cannot be written this way.
  unsigned dark, light;
};

const std::vector<ShelfStyle> kShelfStyles{{1, 0, 0},
                                           {2, 0x8A6E4B, 0xF5E6C8},
                                           {3, 0x46515C, 0xD8DEE4},
                                           {4, 0x2F7A5C, 0xBFF0DA},
                                           {5, 0x1B2A4E, 0x8CA3D6},
                                           {6, 0xA3345F, 0xFFC2DA},
                                           {7, 0x2E1B10, 0x9A6A48},
                                           {8, 0x6B4A10, 0xFFE08A}};
// File names without extension, the same for the board's pictures and the style's copies.
// ShelfPreview reads "Shelf" and "ShelfBack" back by name.
const char* const kShelfParts[] = {"Shelf", "ShelfBack", "ShelfEndLeft", "ShelfEndRight", "ShelfEndMiddle"};

// Works on its own copy, taken by value, so the caller's picture stays as loaded.
Raster Recolour(Raster r, const ShelfStyle& style) {
  if (style.dark == style.light) return r;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) {
      Rgba& c = r.At(x, y);
      // The weights add up to 1, and the factor 1.6 brightens the result: a mid grey of 0.5 lands
      // at 0.8 of the ramp, and from 0.625 upwards all is the style's light colour.
      const float lum = std::min(1.f, (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 1.6f);
      const Rgba mapped = Mix(Hex(style.dark), Hex(style.light), lum);
      // The old alpha is kept, so the shelf's outline does not change with its colours.
      c = {mapped.r, mapped.g, mapped.b, c.a};
    }
  return r;
}

// A shop picture of a shelf style: the plank over its back panel, in a square.
Raster ShelfPreview(const fs::path& folder) {
  Raster r(160, 160);
  // Reads the style's finished pictures from disk, so they must have been saved before this is
  // called.
  const Raster back = Raster::LoadPng((folder / "ShelfBack.png").string());
  const Raster plank = Raster::LoadPng((folder / "Shelf.png").string());
  auto sample = [](const Raster& src, float u, float v) {
    // A picture that failed to load has no width; its part of the preview stays transparent, and
    // no pixel is read from it.
    if (src.Width() == 0) return Rgba{};
    // Takes the nearest pixel. The clamp keeps u = 1 on the last column, where the product alone
    // would give the width itself, one past the end.
    const int x = std::clamp(static_cast<int>(u * src.Width()), 0, src.Width() - 1);
    const int y = std::clamp(static_cast<int>(v * src.Height()), 0, src.Height() - 1);
    return const_cast<Raster&>(src).At(x, y);
  };
  r.Fill([&](float x, float y) {
    // The divisors are the heights of the two strips, 140 - 118 = 22 and 118 - 20 = 98, so each
    // picture is stretched over its strip: y = 69 reads the middle of the back panel. Change a
    // bound and its divisor together.
    if (y > 118 && y < 140) return sample(plank, x / 160, (y - 118) / 22);
    if (y > 20 && y <= 118) return sample(back, x / 160, (y - 20) / 98);
    return Rgba{};
  });
  return r;
}

// A shop picture of an environment: the square of its backdrop around its centre of interest,
// averaged down into a rounded square.
Raster BackdropPreview(Raster& bg, float centreY) {
  Raster r(160, 160);
  const float side = static_cast<float>(bg.Width()), step = side / 160;
  const float top = std::clamp(centreY * static_cast<float>(bg.Height()) - side / 2, 0.f,
                               static_cast<float>(bg.Height()) - side);
  r.Fill([&](float x, float y) {
    const int x0 = static_cast<int>((x - 0.5f) * step), y0 = static_cast<int>(top + (y - 0.5f) * step);
    const int x1 = std::max(x0 + 1, static_cast<int>((x + 0.5f) * step));
    const int y1 = std::max(y0 + 1, static_cast<int>(top + (y + 0.5f) * step));
    Rgba sum{};
    int n = 0;
    for (int sy = y0; sy < std::min(y1, bg.Height()); ++sy)
      for (int sx = x0; sx < std::min(x1, bg.Width()); ++sx, ++n) {
        const Rgba& c = bg.At(sx, sy);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
      }
    const float k = n > 0 ? 1.f / static_cast<float>(n) : 0.f;
    return Rgba{sum.r * k, sum.g * k, sum.b * k, looks::RoundBox(x, y, 80, 80, 78, 78, 22) < 0 ? 1.f : 0.f};
  });
  return r;
}

Raster Switch(bool on) {
  Raster r(140, 72);
  const Rgba track = on ? Hex(0x45C25E) : Hex(0xB9B2A8);
  // A corner radius equal to half the height makes a pill. The track below is 4 pixels smaller on
  // each side, which leaves this one showing as a rim.
  r.Shape([](float x, float y) { return looks::RoundBox(x, y, 70, 36, 68, 34, 34); }, Hex(0x5A3A1E, 0.35f));
  r.Shape([](float x, float y) { return looks::RoundBox(x, y, 70, 36, 64, 30, 30); }, track);
  // These are the centres of the track's round ends, 70 + 64 - 30 = 104 and 70 - 64 + 30 = 36, so
  // the knob of radius 26 keeps an even gap of 4 pixels to the end.
  const float knob = on ? 104 : 36;
  // The shadow goes first, 2 pixels lower and 1 pixel larger than the knob, so a thin dark edge
  // shows beneath it.
  r.Shape([=](float x, float y) { return looks::Circle(x, y, knob, 37, 27); }, Hex(0x000000, 0.2f));
  r.Shape([=](float x, float y) { return looks::Circle(x, y, knob, 35, 26); }, Hex(0xFFFFFF));
  return r;
}

// A four-pointed sparkle (a sign test only: the painter samples inside or outside).
float Sparkle(float x, float y, float cx, float cy, float r) {
  return std::sqrt(std::abs(x - cx)) + std::sqrt(std::abs(y - cy)) - std::sqrt(r);
}

// The app icon: three alike goods on a shelf, about to merge, in a rounded square. Drawn at each
// size it is installed at, so small icons are sharp rather than shrunk.
Raster Icon(int size) {
  Raster r(size, size);
  const float s = size / 256.f;
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 128 * s, 124 * s, 124 * s, 48 * s); },
          Hex(0xFF8A3D));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 120 * s, 112 * s, 104 * s, 40 * s); },
          Hex(0xFFF6E4));
  for (int i = 0; i < 3; ++i) {
    const float cx = (64 + i * 64) * s;
    r.Shape([=](float x, float y) { return looks::RoundBox(x, y, cx, 124 * s, 24 * s, 30 * s, 10 * s); },
            Hex(0xF2554E));
    r.Shape([=](float x, float y) { return looks::RoundBox(x, y, cx, 90 * s, 20 * s, 8 * s, 4 * s); },
            Hex(0xB8322D));
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx - 9 * s, 112 * s, 6 * s); }, Hex(0xFFFFFF, 0.6f));
  }
  r.Shape([=](float x, float y) { return Sparkle(x, y, 128 * s, 52 * s, 22 * s); }, Hex(0xFFC23D));
  r.Shape([=](float x, float y) { return Sparkle(x, y, 174 * s, 44 * s, 10 * s); }, Hex(0xFFC23D));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 166 * s, 104 * s, 12 * s, 6 * s); },
          Hex(0x8B5A34));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 186 * s, 96 * s, 8 * s, 4 * s); },
          Hex(0x5E3B22));
  return r;
}

// Creates the folders on the way, so a new style or environment needs no preparation. A failed
// write is reported and added to failed, and the caller carries on with the next picture.
bool Save(const Raster& r, const fs::path& file, int& failed) {
  fs::create_directories(file.parent_path());
  const bool ok = r.SavePng(file.string());
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), SDL_GetError());
    ++failed;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the environment backdrops, the switch pictures and the app icon"};
  fs::path assets = "assets";
  fs::path packaging = "packaging";
  app.add_option("--assets", assets, "assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--packaging", packaging, "packaging folder (the desktop icons)");
  CLI11_PARSE(app, argc, argv);

  int failed = 0;
  for (const looks::Environment& env : looks::Environments()) {
    Raster bg(looks::kBackdropWidth, looks::kBackdropHeight);
    env.paint(bg);
    const fs::path folder = assets / "Textures" / "Environment" / std::to_string(env.id);
    Save(bg, folder / "Bg.png", failed);
    Save(looks::HudPlate(env), folder / "Plate.png", failed);
    Save(BackdropPreview(bg, env.previewY), assets / "AdvancedShop" / "Environment" / (std::to_string(env.id) + ".png"), failed);
  }
  for (const ShelfStyle& style : kShelfStyles) {
    const fs::path folder = assets / "Textures" / "Container" / std::to_string(style.id);
    for (const char* part : kShelfParts) {
      const Raster source = Raster::LoadPng((assets / "Textures" / "Board" / (std::string(part) + ".png")).string());
      if (source.Width() == 0) {
        std::fprintf(stderr, "no board picture %s\n", part);
        ++failed;
        continue;
      }
      Save(Recolour(source, style), folder / (std::string(part) + ".png"), failed);
    }
    Save(ShelfPreview(folder), assets / "AdvancedShop" / "Container" / (std::to_string(style.id) + ".png"), failed);
  }
  for (const char* dialog : {"PausePanel", "SettingsPanel"}) {
    Save(Switch(true), assets / dialog / "Textures" / "UI" / "SwitchOn.png", failed);
    Save(Switch(false), assets / dialog / "Textures" / "UI" / "SwitchOff.png", failed);
  }
  Save(Icon(256), assets / "Textures" / "App" / "Icon.png", failed);
  for (const int size : {32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    Save(Icon(size), packaging / "icons" / "hicolor" / folder / "apps" / "shelftrio.png", failed);
  }
  std::printf("drew %zu backdrops and plates, %zu shelf styles, the switches and the icon; %d failed\n",
              looks::Environments().size(),
              kShelfStyles.size(), failed);
  return failed == 0 ? 0 : 1;
}
